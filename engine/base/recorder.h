// The one place through which every outward effect of the app passes: scene
// hand-overs, sounds, Java calls, opened addresses, message boxes, HTTP,
// downloads, log lines, touches. Events stream to the sinks (the player prints
// them as JSON Lines); the timeline is kept in memory only when someone asks
// for it (tests do), so a long run on a phone does not grow. Any thread may
// record; times come from the director's virtual clock.
#pragma once

#include <cstdint>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class TraceValue {
public:
    using Array = std::vector<TraceValue>;

    TraceValue() : value_(nullptr) {}
    TraceValue(std::nullptr_t) : value_(nullptr) {}
    TraceValue(bool b) : value_(b) {}
    TraceValue(int i) : value_(static_cast<long long>(i)) {}
    TraceValue(unsigned int i) : value_(static_cast<long long>(i)) {}
    TraceValue(long i) : value_(static_cast<long long>(i)) {}
    TraceValue(long long i) : value_(i) {}
    TraceValue(unsigned long long i) : value_(static_cast<long long>(i)) {}
    TraceValue(unsigned long i) : value_(static_cast<long long>(i)) {}
    TraceValue(float d) : value_(static_cast<double>(d)) {}
    TraceValue(double d) : value_(d) {}
    TraceValue(const char* s) : value_(std::string(s ? s : "")) {}
    TraceValue(std::string s) : value_(std::move(s)) {}
    TraceValue(Array a) : value_(std::move(a)) {}

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<long long>(value_); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    bool asBool() const;
    long long asInt() const;
    double asNumber() const;
    const std::string& asString() const;  // empty for non-strings
    const Array& asArray() const;         // empty for non-arrays

    // JSON text of the value (strings escaped, numbers as written by %.6g / integers).
    std::string toJson() const;
    // Human text: strings without quotes, everything else as JSON.
    std::string toText() const;

private:
    std::variant<std::nullptr_t, bool, long long, double, std::string, Array> value_;
};

struct TraceEvent {
    double time = 0.0;  // virtual seconds
    std::string kind;
    std::vector<std::pair<std::string, TraceValue>> fields;

    const TraceValue* find(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != nullptr; }
    std::string str(const std::string& key) const;  // empty when absent
    double num(const std::string& key) const;       // 0 when absent
    long long integer(const std::string& key) const;
    bool flag(const std::string& key) const;
    // {"t":1.000,"kind":"...",<fields>}
    std::string toJsonLine() const;
};

class Recorder {
public:
    using Fields = std::vector<std::pair<std::string, TraceValue>>;
    using Sink = std::function<void(const TraceEvent&)>;

    static Recorder& instance();

    void record(const std::string& kind, Fields fields = {});

    // Keeps the timeline from now on: every event (capacity 0), or the last
    // `capacity` ones, the oldest dropped first. Without it nothing is kept.
    void keepTimeline(std::size_t capacity = 0);
    // Drops the timeline and keeps none from now on.
    void stopKeepingTimeline();
    bool isKeepingTimeline() const;

    // Copy of the timeline so far (safe against concurrent recording).
    std::vector<TraceEvent> events() const;
    std::vector<TraceEvent> events(const std::string& kind) const;
    std::size_t count(const std::string& kind) const;
    void clear();

    // Time source; the director installs its virtual clock.
    void setClock(std::function<double()> clock);
    double now() const;

    // Called for each new event (the player streams the trace through it),
    // on the recording thread. Returns an id for removeSink, which waits for
    // calls of that sink running on other threads, so the sink's captures may
    // go away once it returns.
    int addSink(Sink sink);
    void removeSink(int id);

private:
    Recorder() = default;
    mutable std::mutex mutex_;
    std::deque<TraceEvent> events_;
    std::function<double()> clock_;
    struct SinkEntry {
        int id = 0;
        Sink sink;
        bool removed = false;  // guarded by mutex_
        int running = 0;       // calls under way, guarded by mutex_
    };
    std::vector<std::shared_ptr<SinkEntry>> sinks_;
    std::condition_variable sinkIdle_;
    int nextSinkId_ = 1;
    bool keepTimeline_ = false;
    std::size_t capacity_ = 0;  // 0: no limit
};

// The kinds of trace event, written once: the engine records them, the
// player prints them and other tools read them, so these names are a
// stable interface.
namespace TraceKind {
// Screens and the window.
inline constexpr char kScene[] = "scene";  // a scene hand-over {op, transition, duration, scene}
inline constexpr char kEnd[] = "end";      // the director ended
inline constexpr char kView[] = "view";
inline constexpr char kContextAttributes[] = "context_attributes";
inline constexpr char kDepthTest[] = "depth_test";
inline constexpr char kLaunch[] = "launch";  // what launch left of the window (the player)
inline constexpr char kSnapshot[] = "snapshot";  // the running scene's tree (the player)
inline constexpr char kStats[] = "stats";        // what the engine holds (the player's stats step)
// Sounds.
inline constexpr char kMusic[] = "music";
inline constexpr char kMusicStop[] = "music_stop";
inline constexpr char kMusicPause[] = "music_pause";
inline constexpr char kMusicResume[] = "music_resume";
inline constexpr char kMusicVolume[] = "music_volume";
inline constexpr char kEffect[] = "effect";
inline constexpr char kEffectStop[] = "effect_stop";
inline constexpr char kEffectPauseAll[] = "effect_pause_all";
inline constexpr char kEffectResumeAll[] = "effect_resume_all";
inline constexpr char kEffectsVolume[] = "effects_volume";
inline constexpr char kEffectPreload[] = "effect_preload";
inline constexpr char kEffectUnload[] = "effect_unload";
inline constexpr char kAudioEnd[] = "audio_end";
// Input.
inline constexpr char kTouch[] = "touch";
inline constexpr char kKey[] = "key";
// Resources.
inline constexpr char kTexturePack[] = "texture_pack";
inline constexpr char kLoadFailure[] = "load_failure";  // a pack or picture not loaded (load_failure.h)
// The outside world.
inline constexpr char kJava[] = "java";
inline constexpr char kUrl[] = "url";
inline constexpr char kMessageBox[] = "messagebox";
inline constexpr char kLog[] = "log";
// The network: {op: start|end|refused, url, outcome, status, bytes, ...}.
inline constexpr char kHttp[] = "http";
inline constexpr char kDownload[] = "download";
inline constexpr char kWebView[] = "webview";
}  // namespace TraceKind

}  // namespace engine
