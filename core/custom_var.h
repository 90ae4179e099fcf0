// Reading settings shared by the main menu and the story pages, and the
// one-shot guard against a second hand-over. One definition for the whole
// process (custom_var.cpp); main thread only.
#pragma once

namespace CustomVar {

// Number of story pages the main menu's page picker offers.
extern int numScene;
// A hand-over may start. Every screen that uses it sets it when built; the
// first Home, Prev, Next, close, mode, game, replay or Back action clears it.
extern bool isReplacable;
// The story page's text panel is on screen.
extern bool showNaration;
// The story page's voice clips play.
extern bool playVoice;
// Auto mode: pages read and animate themselves and turn on their own.
extern bool autoPlay;

// The main menu's two reading modes.
enum class ReadingMode { Auto, ReadItMyself };
// The three reading flags as a mode choice leaves them for the page it
// opens: the voice plays in both; auto mode reads on its own without the
// text panel, read-it-myself shows the panel and waits for the child.
void setReadingMode(ReadingMode mode);

}  // namespace CustomVar
