// A downloaded picture judged on its header before anything reads its
// pixels: readable, and no larger a side than its use allows.
#include "engine/resources/image_header.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resource_fixture.h"
#include "support/png_header.h"

using namespace engine;

namespace {

using testing_support::pngHeader;

class ImageHeaderTest : public testing_support::ResourceTest {};

TEST_F(ImageHeaderTest, ADownloadedPictureIsJudgedOnItsHeaderAgainstTheBoundOfItsUse) {
    struct Case {
        const char* name;
        std::string content;  // empty: no file
        bool acceptable;
        Size size;
        const char* refusal;
    };
    const Case cases[] = {
        {"at the bound", pngHeader(4096, 4096), true, Size(4096, 4096), ""},
        {"just under", pngHeader(4095, 1), true, Size(4095, 1), ""},
        {"one too wide", pngHeader(4097, 10), false, Size(4097, 10), "is 4097 x 10 pixels, over the 4096 a side it may have"},
        {"one too high", pngHeader(10, 4097), false, Size(10, 4097), "is 10 x 4097 pixels, over the 4096 a side it may have"},
        {"huge", pngHeader(16000, 16000), false, Size(16000, 16000), "is 16000 x 16000 pixels, over the 4096 a side it may have"},
        {"no picture", "<html>no</html>", false, Size(), "is not a picture"},
        {"no file", "", false, Size(), "is not a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writable + "picture.png";
        std::filesystem::remove(path);
        if (!c.content.empty()) writeFile(path, c.content);
        const DownloadedPicture picture = checkDownloadedPicture(path, 4096);
        EXPECT_EQ(picture.acceptable, c.acceptable);
        EXPECT_EQ(picture.pixelSize, c.size);
        EXPECT_EQ(picture.refusal, c.refusal);
    }
    // A header is all the judging needs: the huge one is a few bytes.
    EXPECT_LT(pngHeader(16000, 16000).size(), 64u);
}

}  // namespace
