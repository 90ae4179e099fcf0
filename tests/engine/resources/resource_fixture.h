// Test fixture for everything that reads or writes files: a fresh temporary
// asset root and writable folder per test, fresh caches and stores, and
// helpers that write tiny pictures and texture packs into the asset root.
#pragma once

#include "support/engine_services.h"
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/simple_audio_player.h"
#include "engine/base/recorder.h"
#include "engine/base/ref.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings_store.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace testing_support {

// Only the name and the rectangle need giving: {"A.png", 0, 0, 8, 8} is an unrotated frame whose
// original size is 8 x 8.
struct PackFrame {
    std::string name;
    float x, y, w, h;
    bool rotated = false;
    float originalWidth = -1, originalHeight = -1;  // -1: as w and h
};

// A format-2 frame list as texture-packing tools write it.
inline std::string packPlist(const std::vector<PackFrame>& frames, const std::string& textureFileName,
                             int format = 2) {
    // std::to_string writes six decimals, so the trailing zeros go first and then a bare point: 40
    // is "40.000000", then "40.", then "40", while 0.5 ends as "0.5".
    auto num = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    // Names are put into the XML unescaped, so a frame name must not contain '&' or '<'. Frames
    // keep the order of the vector, which tests that edit the text rely on.
    for (const PackFrame& f : frames) {
        // Any negative value means unset, while zero is taken as a real size.
        const float ow = f.originalWidth < 0 ? f.w : f.originalWidth;
        const float oh = f.originalHeight < 0 ? f.h : f.originalHeight;
        const std::string rect = "{{" + num(f.x) + "," + num(f.y) + "},{" + num(f.w) + "," + num(f.h) + "}}";
        const std::string size = "{" + num(ow) + "," + num(oh) + "}";
        out += "<key>" + f.name + "</key>\n<dict>\n";
        // Format 3 has its own key names. Any other number gets the format 2 keys, though the
        // metadata still states the number passed in.
        if (format == 3) {
            out += "<key>aliases</key><array/>\n";
            out += "<key>spriteOffset</key><string>{0,0}</string>\n";
            out += "<key>spriteSize</key><string>{" + num(f.w) + "," + num(f.h) + "}</string>\n";
            out += "<key>spriteSourceSize</key><string>" + size + "</string>\n";
            out += "<key>textureRect</key><string>" + rect + "</string>\n";
            out += std::string("<key>textureRotated</key>") + (f.rotated ? "<true/>" : "<false/>") + "\n";
        } else {
            out += "<key>frame</key><string>" + rect + "</string>\n";
            out += "<key>offset</key><string>{0,0}</string>\n";
            out += std::string("<key>rotated</key>") + (f.rotated ? "<true/>" : "<false/>") + "\n";
            // The outer braces are added around the size: 40 x 30 gives {{0,0},{40,30}}, a
            // rectangle covering the whole original picture.
            out += "<key>sourceColorRect</key><string>{{0,0}," + size.substr(0) + "}</string>\n";
            out += "<key>sourceSize</key><string>" + size + "</string>\n";
        }
        out += "</dict>\n";
    }
    out += "</dict>\n<key>metadata</key>\n<dict>\n";
    out += "<key>format</key><integer>" + std::to_string(format) + "</integer>\n";
    out += "<key>realTextureFileName</key><string>" + textureFileName + "</string>\n";
    // A fixed value that does not follow the real picture; writePack draws 64 x 64. A texture size
    // expected in a test therefore comes from the PNG, not from here.
    out += "<key>size</key><string>{256,256}</string>\n";
    out += "<key>textureFileName</key><string>" + textureFileName + "</string>\n";
    out += "</dict>\n</dict>\n</plist>\n";
    return out;
}

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/mevi-res-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The trailing slashes let the helpers append a relative name directly.
        assets = root + "/assets/";
        writable = root + "/writable/";
        std::filesystem::create_directories(assets);
        std::filesystem::create_directories(writable);
        resetEngineServices();
        engine::FileUtils::getInstance()->setAssetRoot(assets);
        engine::FileUtils::getInstance()->setWritablePath(writable);
        // Cleared last, so nothing recorded during the setup is counted by logLinesWith.
        engine::Recorder::instance().clear();
    }

    void TearDown() override {
        resetEngineServices();
        // Drained after the reset, so objects the services left in the pool go too. The recorder
        // is cleared after both, which drops anything recorded on the way.
        engine::AutoreleasePool::instance().drain();
        engine::Recorder::instance().clear();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::filesystem::remove_all(root, ec);
    }


    // Writes a file under the asset root (folders made as needed).
    void writeAsset(const std::string& name, const std::string& content) const {
        writeFile(assets + name, content);
    }
    static void writeFile(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk when
        // the helper returns. An existing file is overwritten.
        std::ofstream(path, std::ios::binary) << content;
    }
    void writePng(const std::string& name, int width, int height) const {
        std::filesystem::create_directories(std::filesystem::path(assets + name).parent_path());
        // Four channels a pixel, all 200, so the picture is an even grey and partly transparent.
        // Tests can tell pictures apart by size only.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
        // A fatal assertion in a helper returns from the helper alone; the test calling it goes
        // on.
        ASSERT_NE(stbi_write_png((assets + name).c_str(), width, height, 4, pixels.data(), width * 4), 0);
    }
    void writeJpeg(const std::string& name, int width, int height) const {
        std::filesystem::create_directories(std::filesystem::path(assets + name).parent_path());
        // JPEG has no alpha, hence three bytes a pixel and a row without padding.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3), 120);
        ASSERT_NE(stbi_write_jpg((assets + name).c_str(), width, height, 3, pixels.data(), 90), 0);
    }
    // tpack/NAME.plist and tpack/NAME.png, as the app's packs are laid out.
    void writePack(const std::string& packName, const std::vector<PackFrame>& frames, int format = 2) const {
        // The picture is 64 x 64 whatever the frames say, so frames should lie within that.
        writePng("tpack/" + packName + ".png", 64, 64);
        writeAsset("tpack/" + packName + ".plist", packPlist(frames, packName + ".png", format));
    }

    // Log lines recorded so far that contain the text.
    static std::size_t logLinesWith(const std::string& text) {
        std::size_t n = 0;
        for (const auto& e : engine::Recorder::instance().events("log")) {
            if (e.str("text").find(text) != std::string::npos) ++n;
        }
        return n;
    }

    std::string root, assets, writable;
};

}  // namespace testing_support
