// JNI_OnLoad over the stand-in VM. This program's start hook stands in for
// the app's and counts its calls.
#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/java/java_start_hook.h"
#include "engine/java/standin_java.h"

namespace {
int g_startHookCalls = 0;
JNIEnv* g_startHookEnv = nullptr;
}  // namespace

void engine::applicationStartHook(JNIEnv* env) {
    ++g_startHookCalls;
    g_startHookEnv = env;
}

namespace engine {
namespace {

TEST(JavaLoadEntry, KeepsTheVmAndCallsTheStartHookOnceWithTheLoadingThreadsEnvironment) {
    StandinJava& java = StandinJava::instance();
    java.clear();
    java.clearMisuses();
    JavaBridge::setJavaVM(nullptr);
    g_startHookCalls = 0;

    EXPECT_EQ(JNI_OnLoad(java.javaVM(), nullptr), JNI_VERSION_1_6);

    EXPECT_EQ(JavaBridge::getJavaVM(), java.javaVM());
    EXPECT_EQ(g_startHookCalls, 1);
    EXPECT_NE(g_startHookEnv, nullptr);
    EXPECT_EQ(g_startHookEnv, JavaBridge::getEnv());
    // The stand-in offers no class loader; looking for one leaves nothing behind.
    EXPECT_EQ(java.misuses(), std::vector<std::string>{});
    EXPECT_EQ(java.liveLocalReferences(), 0u);
    JavaBridge::setJavaVM(nullptr);
}

}  // namespace
}  // namespace engine
