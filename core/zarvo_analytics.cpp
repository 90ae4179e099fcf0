/*
 * Each method makes one static call on the Java class named by java_classes::kFirebase and keeps
 * nothing on the C++ side; the two addEvent overloads use the same Java method name and differ
 * only in the type of the value they pass.
 */
#include "core/zarvo_analytics.h"

#include "core/device_bridge.h"
#include "engine/java/java_bridge.h"

using engine::JavaBridge;

void ZarvoAnalytics::logScreen(const char* name) {
    JavaBridge::callStatic<void>(java_classes::kFirebase, "logScreen", name);
}

void ZarvoAnalytics::logAction(const char* category, const char* action) {
    JavaBridge::callStatic<void>(java_classes::kFirebase, "logEvent", category, action);
}

void ZarvoAnalytics::logEvent(std::string name) {
    JavaBridge::callStatic<void>(java_classes::kFirebase, "logCustom", name);
}

void ZarvoAnalytics::addEvent(std::string key, std::string value) {
    JavaBridge::callStatic<void>(java_classes::kFirebase, "addToBundle", key, value);
}

void ZarvoAnalytics::addEvent(std::string key, int value) {
    JavaBridge::callStatic<void>(java_classes::kFirebase, "addToBundle", key, value);
}
