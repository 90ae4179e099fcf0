// ZarvoAnalytics: screen, action and custom events, handed to the Java
// analytics wrapper one call each. No state; any thread.
#pragma once

#include <string>

class ZarvoAnalytics {
public:
    ZarvoAnalytics() = delete;

    static void logScreen(const char* name);
    static void logAction(const char* category, const char* action);
    static void logEvent(std::string name);
    static void addEvent(std::string key, std::string value);
    static void addEvent(std::string key, int value);
};
