// Core tests that read the packaged files and write to the writable folder:
// the asset root is the folder generated from the asset manifest, the
// writable folder a fresh temporary one. The settings store starts empty,
// the audio player starts afresh (effect ids from 1), the picture caches
// are empty, and the process-wide values the tests change are put back.
#pragma once

#include "support/engine_services.h"
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/app_config.h"
#include "core/global_var.h"
#include "core/zarvo_audio.h"
#include "core/zarvo_res.h"
#include "core_fixture.h"
#include "engine/audio/simple_audio_player.h"
#include "engine/director/view.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace testing_support {

class CoreFolderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        char pattern[] = "/tmp/mevi-core-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        writable = std::string(pattern) + "/";
        resetEngineServices();
        engine::FileUtils::getInstance()->setAssetRoot(MEVI_GENERATED_ASSETS_DIR);
        engine::FileUtils::getInstance()->setWritablePath(writable);
        resetSharedValues();
    }

    void TearDown() override {
        // The director goes first: its scenes still hold sprites and sounds.
        CoreTest::TearDown();
        resetEngineServices();
        resetSharedValues();
        std::error_code ignored;
        if (!writable.empty()) std::filesystem::remove_all(writable, ignored);
    }

    // Copies a packaged file into the writable folder under another name.
    void copyAssetToWritable(const std::string& assetName, const std::string& writableName) const {
        const std::filesystem::path target = writable + writableName;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::string(MEVI_GENERATED_ASSETS_DIR) + "/" + assetName, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The texts of the log lines recorded so far under the tag.
    static std::vector<std::string> logLines(const std::string& tag) {
        std::vector<std::string> lines;
        for (const auto& e : engine::Recorder::instance().events("log")) {
            if (e.str("tag") == tag) lines.push_back(e.str("text"));
        }
        return lines;
    }

    std::string writable;

private:

    static void resetSharedValues() {
        ZarvoRes::mode = 1;
        GlobalVar::relativeSize = engine::Vec2(0.0f, 0.0f);
        GlobalVar::winSize = engine::Size(0.0f, 0.0f);
        ZarvoAudio::targetVolume = 1.0f;
        ZarvoAudio::volumeNow = 1.0f;
        ZarvoAudio::difPerUpdate = 0.0f;
        ZarvoAudio::totalUpdate = 0;
        AppConfig::reset();
        engine::View::setDeviceScreenSize(engine::Size(1024.0f, 768.0f));
    }
};

}  // namespace testing_support
