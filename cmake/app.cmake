# The app: the five subsystems as one static library, and the shared library
# that the app's Java part loads on a phone.
set(APP_FOLDERS core story navigation games ads)
set(APP_SOURCES)
foreach(folder ${APP_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND APP_SOURCES ${folder_sources})
endforeach()
if(NOT APP_SOURCES)
  # The subsystems arrive one by one; keep the target valid meanwhile.
  set(APP_SOURCES ${PROJECT_SOURCE_DIR}/cmake/app_empty.cpp)
endif()
add_library(app STATIC ${APP_SOURCES})
target_include_directories(app PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_options(app PRIVATE ${MEVI_WARNINGS})
target_link_libraries(app PUBLIC engine)
target_include_directories(app SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIRS})

# The loadable library: the app and the engine linked whole, so the exported
# native functions and JNI_OnLoad stay in although nothing native calls them.
# It binds to its own symbols, as a library inside a Java VM should.
add_library(mevikarsolan SHARED ${PROJECT_SOURCE_DIR}/cmake/loadable_library.cpp)
target_link_libraries(mevikarsolan PRIVATE app)
target_link_options(mevikarsolan PRIVATE
  "LINKER:--whole-archive" $<TARGET_FILE:app> $<TARGET_FILE:engine> "LINKER:--no-whole-archive"
  "LINKER:-Bsymbolic" "LINKER:--no-undefined")
