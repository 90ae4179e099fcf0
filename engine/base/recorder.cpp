#include "engine/base/recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
const std::string kEmptyString;
const TraceValue::Array kEmptyArray;

void appendEscaped(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}
}  // namespace

bool TraceValue::asBool() const {
    if (auto b = std::get_if<bool>(&value_)) return *b;
    if (auto i = std::get_if<long long>(&value_)) return *i != 0;
    return false;
}

long long TraceValue::asInt() const {
    if (auto i = std::get_if<long long>(&value_)) return *i;
    if (auto d = std::get_if<double>(&value_)) return static_cast<long long>(*d);
    if (auto b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return 0;
}

double TraceValue::asNumber() const {
    if (auto d = std::get_if<double>(&value_)) return *d;
    if (auto i = std::get_if<long long>(&value_)) return static_cast<double>(*i);
    return 0.0;
}

const std::string& TraceValue::asString() const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    return kEmptyString;
}

const TraceValue::Array& TraceValue::asArray() const {
    if (auto a = std::get_if<Array>(&value_)) return *a;
    return kEmptyArray;
}

std::string TraceValue::toJson() const {
    std::string out;
    if (isNull()) return "null";
    if (auto b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    if (auto i = std::get_if<long long>(&value_)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&value_)) {
        if (!std::isfinite(*d)) return "null";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", *d);
        return buf;
    }
    if (auto s = std::get_if<std::string>(&value_)) {
        appendEscaped(out, *s);
        return out;
    }
    out += '[';
    bool first = true;
    for (const TraceValue& v : asArray()) {
        if (!first) out += ',';
        first = false;
        out += v.toJson();
    }
    out += ']';
    return out;
}

std::string TraceValue::toText() const { return isString() ? asString() : toJson(); }

const TraceValue* TraceEvent::find(const std::string& key) const {
    for (const auto& f : fields) {
        if (f.first == key) return &f.second;
    }
    return nullptr;
}

std::string TraceEvent::str(const std::string& key) const {
    const TraceValue* v = find(key);
    return v ? v->toText() : std::string();
}

double TraceEvent::num(const std::string& key) const {
    const TraceValue* v = find(key);
    return v ? v->asNumber() : 0.0;
}

long long TraceEvent::integer(const std::string& key) const {
    const TraceValue* v = find(key);
    return v ? v->asInt() : 0;
}

bool TraceEvent::flag(const std::string& key) const {
    const TraceValue* v = find(key);
    return v ? v->asBool() : false;
}

std::string TraceEvent::toJsonLine() const {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", time);
    std::string out = "{\"t\":";
    out += t;
    out += ",\"kind\":";
    appendEscaped(out, kind);
    for (const auto& f : fields) {
        out += ',';
        appendEscaped(out, f.first);
        out += ':';
        out += f.second.toJson();
    }
    out += '}';
    return out;
}

Recorder& Recorder::instance() {
    static Recorder recorder;
    return recorder;
}

namespace {
// Sink calls this thread has begun and not finished (running, or due later in
// a record further up the stack), so removing a sink never waits for itself.
thread_local std::vector<int> t_heldSinks;
}  // namespace

void Recorder::record(const std::string& kind, Fields fields) {
    TraceEvent event;
    event.kind = kind;
    event.fields = std::move(fields);
    std::vector<std::shared_ptr<SinkEntry>> sinks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        event.time = clock_ ? clock_() : 0.0;
        if (keepTimeline_) {
            events_.push_back(event);
            while (capacity_ > 0 && events_.size() > capacity_) events_.pop_front();
        }
        sinks = sinks_;
        for (auto& entry : sinks) {
            ++entry->running;
            t_heldSinks.push_back(entry->id);
        }
    }
    // Sinks run outside the lock, so a sink may record or read the timeline.
    for (auto& entry : sinks) {
        bool removed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            removed = entry->removed;
        }
        if (!removed) entry->sink(event);
        std::lock_guard<std::mutex> lock(mutex_);
        --entry->running;
        t_heldSinks.erase(std::find(t_heldSinks.begin(), t_heldSinks.end(), entry->id));
        sinkIdle_.notify_all();
    }
}

std::vector<TraceEvent> Recorder::events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<TraceEvent>(events_.begin(), events_.end());
}

std::vector<TraceEvent> Recorder::events(const std::string& kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<TraceEvent> out;
    for (const auto& e : events_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

std::size_t Recorder::count(const std::string& kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : events_) n += e.kind == kind ? 1 : 0;
    return n;
}

void Recorder::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
}

void Recorder::setClock(std::function<double()> clock) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = std::move(clock);
}

double Recorder::now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_ ? clock_() : 0.0;
}

int Recorder::addSink(Sink sink) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto entry = std::make_shared<SinkEntry>();
    entry->id = nextSinkId_++;
    entry->sink = std::move(sink);
    sinks_.push_back(entry);
    return entry->id;
}

void Recorder::removeSink(int id) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::shared_ptr<SinkEntry> entry;
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
        if ((*it)->id == id) {
            entry = *it;
            sinks_.erase(it);
            break;
        }
    }
    if (!entry) return;
    entry->removed = true;
    // This thread's own calls finish (or are skipped) after we return; wait for the others.
    const int ownCalls = static_cast<int>(std::count(t_heldSinks.begin(), t_heldSinks.end(), id));
    sinkIdle_.wait(lock, [&] { return entry->running <= ownCalls; });
}

void Recorder::keepTimeline(std::size_t capacity) {
    std::lock_guard<std::mutex> lock(mutex_);
    keepTimeline_ = true;
    capacity_ = capacity;
    while (capacity_ > 0 && events_.size() > capacity_) events_.pop_front();
}

void Recorder::stopKeepingTimeline() {
    std::lock_guard<std::mutex> lock(mutex_);
    keepTimeline_ = false;
    capacity_ = 0;
    events_.clear();
}

bool Recorder::isKeepingTimeline() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return keepTimeline_;
}

}  // namespace engine
