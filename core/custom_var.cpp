#include "core/custom_var.h"

namespace CustomVar {

int numScene = 9;
bool isReplacable = true;
bool showNaration = true;
bool playVoice = false;
bool autoPlay = false;

}  // namespace CustomVar
