/*
 * Defines the shared reading settings; a mode choice overwrites three flags and leaves numScene
 * and isReplacable alone.
 */
#include "core/custom_var.h"

namespace CustomVar {

int numScene = 9;
bool isReplacable = true;
bool showNaration = true;
bool playVoice = false;
bool autoPlay = false;

void setReadingMode(ReadingMode mode) {
    playVoice = true;
    autoPlay = mode == ReadingMode::Auto;
    showNaration = mode == ReadingMode::ReadItMyself;
}

}  // namespace CustomVar
