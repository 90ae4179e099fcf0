// player: runs the app headless and prints what it does.
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/player/pictures.h"
#include "host/player/player.h"

int main(int argc, char** argv) {
    player::Options options;
    std::string error;
    if (!player::parseOptions(argc, argv, options, error)) {
        std::cerr << "player: " << error << "\n" << player::usage();
        return 2;
    }
    if (options.hasDisplayQuestion) return player::Pictures::displayAvailable() ? 0 : 1;
    if (options.help) {
        std::cout << player::usage();
        return 0;
    }
    player::Script script;
    if (!options.scriptFile.empty()) {
        std::ifstream in(options.scriptFile);
        if (!in) {
            std::cerr << "player: cannot read " << options.scriptFile << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (!player::parseScript(text.str(), script, error)) {
            std::cerr << "player: " << options.scriptFile << ": " << error << "\n";
            return 2;
        }
    }
    return player::run(options, script, std::cout);
}
