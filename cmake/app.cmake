# The app: one static library per subsystem, each linking only the layers
# below it, the composition root above them, and the shared library that the
# app's Java part loads on a phone.
#
#   launch                           knows every subsystem
#   story  navigation  games  ads    each knows core only
#   core                             knows the engine only
#
# Beside each layer a check links it whole with nothing but the layers below
# it and no undefined symbol allowed, so a call upward (or sideways) fails
# the build, not only the tests that happen to link that layer alone.
function(mevi_app_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${MEVI_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})

  add_library(${name}_layer_check SHARED ${PROJECT_SOURCE_DIR}/cmake/layer_check.cpp)
  target_link_libraries(${name}_layer_check PRIVATE ${name})
  target_link_options(${name}_layer_check PRIVATE
    "LINKER:--whole-archive" $<TARGET_FILE:${name}> "LINKER:--no-whole-archive" "LINKER:--no-undefined")
endfunction()

mevi_app_layer(core engine)
mevi_app_layer(story core)
mevi_app_layer(navigation core)
mevi_app_layer(games core)
mevi_app_layer(ads core)
target_include_directories(ads SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIRS})
mevi_app_layer(launch story navigation games ads)

# The loadable library: the app and the engine linked whole, so the exported
# native functions and JNI_OnLoad stay in although nothing native calls them.
# It binds to its own symbols, as a library inside a Java VM should. Drawing,
# desktop sound and the stand-in Java part are not in it (the host's).
set(APP_LAYERS launch story navigation games ads core)
add_library(mevikarsolan SHARED ${PROJECT_SOURCE_DIR}/cmake/loadable_library.cpp)
target_link_libraries(mevikarsolan PRIVATE launch)
set(whole_archives)
foreach(layer ${APP_LAYERS})
  list(APPEND whole_archives $<TARGET_FILE:${layer}>)
  # Building the product checks every layer.
  add_dependencies(mevikarsolan ${layer}_layer_check)
endforeach()
list(APPEND whole_archives $<TARGET_FILE:engine>)
target_link_options(mevikarsolan PRIVATE
  "LINKER:--whole-archive" ${whole_archives} "LINKER:--no-whole-archive"
  "LINKER:-Bsymbolic" "LINKER:--no-undefined")
