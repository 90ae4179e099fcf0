// player: runs the app headless and prints what it does.
#include <iostream>

#include "engine/base/log.h"
#include "host/player/pictures.h"
#include "host/player/player.h"

int main(int argc, char** argv) {
    player::Options options;
    std::string error;
    if (!player::parseOptions(argc, argv, options, error)) {
        std::cerr << "player: " << engine::terminalText(error) << "\n" << player::usage();
        return 2;
    }
    if (options.hasDisplayQuestion) return player::Pictures::displayAvailable() ? 0 : 1;
    if (options.help) {
        std::cout << player::usage();
        return 0;
    }
    player::Script script;
    if (!options.scriptFile.empty() && !player::readScriptFile(options.scriptFile, script, error)) {
        std::cerr << "player: " << engine::terminalText(error) << "\n";
        return 2;
    }
    const int code = player::run(options, script, std::cout);
    // Stopped by a signal: the clean-up is done, end as the signal would.
    if (player::stoppingSignal() != 0) player::endBySignal(player::stoppingSignal());
    return code;
}
