/*
 * Brings a folder of sound files in line with the manifest, doing only the work that changed.
 * writeSoundFolder first checks everything that can refuse the run, then compares each sound's
 * planned stamp with the stored one and queues those that differ. A group of threads takes jobs
 * from that queue and shares the report, the failures and the new stamps under one lock. After all
 * threads have ended, unlisted files are removed and the stamp file is rewritten in full.
 */
#include "tools/asset_generator/sound_folder_writer.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/asset_generator/asset_folder_writer.h"
#include "tools/asset_generator/ogg_vorbis_file.h"
#include "tools/asset_generator/sound_clip.h"

namespace assets {

namespace fs = std::filesystem;

namespace {

// Changing how a kind of sound is made changes its stamps, so it is made again.
constexpr const char* kMakerVersion = "1";

enum class Kind { Spoken, Tune, Tone, Silent };

// One sound to make. The line is a borrowed pointer, null for sounds that are not story lines, so
// what it points to must outlive the worker threads.
struct Job {
    std::string name;
    Kind kind;
    const NarrationLine* line = nullptr;
    std::string stamp;
};

// The result holds no spaces, which readStamps relies on to split a stamp from the file name.
std::string hex(std::uint64_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

// A story line is tested for before music, so a name that is both is treated as a line. The source
// text must name everything that shapes the sound; an input left out of it could change without
// the file being made again.
Job planSound(const std::string& name, const PlaceholderSoundTable& table, const SoundFolderSettings& settings) {
    Job job{name, Kind::Tone, table.findLine(name), std::string()};
    std::string source;
    if (job.line && !settings.espeak.empty()) {
        job.kind = Kind::Spoken;
        source = "spoken|" + table.voice + "|" + settings.espeak + "|" + job.line->text + "|" +
                 std::to_string(job.line->seconds);
    } else if (job.line) {
        // The stamp differs from that of a spoken line, so once a synthesiser is set, the silent
        // file is replaced by speech.
        job.kind = Kind::Silent;
        source = "silent";
    } else if (table.isMusic(name)) {
        job.kind = Kind::Tune;
        source = "tune|" + name;
    } else {
        source = "tone|" + name;
    }
    job.stamp = hex(stableHash(std::string(kMakerVersion) + "|" + source));
    return job;
}

// A missing or unreadable file gives an empty map, and then every sound is made again. The name is
// read to the end of the line, so it may contain spaces.
std::map<std::string, std::string> readStamps(const fs::path& file) {
    std::map<std::string, std::string> stamps;
    std::ifstream in(file);
    std::string stamp, name;
    while (in >> stamp && std::getline(in >> std::ws, name)) stamps[name] = stamp;
    return stamps;
}

bool makeSound(const Job& job, const PlaceholderSoundTable& table, const SoundFolderSettings& settings,
               const fs::path& path, std::string& error) {
    if (job.kind == Kind::Silent) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // Closed before the test, so that an error while flushing is seen as well.
        file.close();
        if (!file) error = path.string() + ": cannot write";
        return static_cast<bool>(file);
    }
    SoundClip clip;
    if (job.kind == Kind::Spoken) {
        if (!narrateLine(settings.espeak, table.voice, *job.line, clip, error)) return false;
    } else {
        clip = job.kind == Kind::Tune ? placeholderTune(job.name) : placeholderTone(job.name);
    }
    // Written beside and renamed, so a stopped run leaves no half file under the name.
    const fs::path partial = path.string() + ".partial";
    if (!writeOggVorbisFile(partial.string(), clip, error)) return false;
    std::error_code code;
    fs::rename(partial, path, code);
    if (code) {
        error = path.string() + ": cannot write: " + code.message();
        return false;
    }
    return true;
}

// Removes generated files of names the manifest no longer lists.
int removeUnlisted(const fs::path& folder, const std::set<std::string>& listed) {
    int removed = 0;
    std::error_code code;
    // Paths are gathered first and removed after the walk, so the folder does not change under the
    // iterator.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(folder / "sfx", code); !code && it != fs::end(it);
         it.increment(code)) {
        if (!it->is_regular_file(code)) continue;
        // The generic form uses forward slashes on every platform, to compare equal with the
        // listed names.
        const std::string relative = fs::relative(it->path(), folder, code).generic_string();
        if (listed.count(relative) == 0) stale.push_back(it->path());
    }
    for (const fs::path& path : stale) removed += fs::remove(path, code) ? 1 : 0;
    return removed;
}

}  // namespace

bool writeSoundFolder(const AssetManifest& manifest, const PlaceholderSoundTable& table, const std::string& folderPath,
                      const SoundFolderSettings& settings, SoundFolderReport& report, std::string& error) {
    report = SoundFolderReport{};
    if (!canWriteOggVorbis()) {
        error = "this build has no Vorbis encoder: no sound folder";
        return false;
    }
    for (const std::string& sound : manifest.sounds) {
        // All names are checked before the folder is claimed, so one bad path stops the run with
        // nothing written.
        if (!isSafeRelativePath(sound)) {
            error = "\"" + sound + "\": not a safe relative path";
            return false;
        }
    }
    const fs::path folder(folderPath);
    if (!claimGeneratedFolder(folder.string(), kGeneratedSoundsMarker, "sound", error)) return false;

    const std::map<std::string, std::string> stamps = readStamps(folder / kSoundStampsFile);
    std::vector<Job> jobs;
    std::map<std::string, std::string> written;
    std::set<std::string> listed;
    std::error_code code;
    for (const std::string& sound : manifest.sounds) {
        Job job = planSound(sound, table, settings);
        const std::string file = sound + ".ogg";
        listed.insert(file);
        const auto known = stamps.find(file);
        // Both the stamp and the file must be there: a sound deleted by hand is made again though
        // its stamp still matches.
        if (known != stamps.end() && known->second == job.stamp && fs::exists(folder / file, code)) {
            ++report.unchanged;
            // Carried over because the stamp file is rewritten from this map; without it the next
            // run would make the sound again.
            written[file] = job.stamp;
            continue;
        }
        fs::create_directories((folder / file).parent_path(), code);
        if (code) {
            error = (folder / file).parent_path().string() + ": cannot create folder: " + code.message();
            return false;
        }
        jobs.push_back(std::move(job));
    }

    // The synthesiser runs as its own process: several lines are spoken at once.
    std::atomic<std::size_t> nextJob{0};
    std::mutex lock;
    std::vector<std::string> failures;
    auto work = [&] {
        // The atomic increment hands each index to one thread. The job list is complete before the
        // threads start and is only read from then on.
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            const Job& job = jobs[i];
            const std::string file = job.name + ".ogg";
            std::string failure;
            // Runs outside the lock, so sounds are made in parallel; only the bookkeeping below is
            // done one thread at a time.
            bool made = makeSound(job, table, settings, folder / file, failure);
            bool stamped = made;
            if (!made && job.kind == Kind::Spoken) {
                // A synthesiser that fails leaves the line silent for now, and unstamped: the next build tries again.
                const Job silent{job.name, Kind::Silent, job.line, std::string()};
                std::string ignored;
                made = makeSound(silent, table, settings, folder / file, ignored);
            }
            std::lock_guard<std::mutex> guard(lock);
            // For a spoken line this means that even the empty file could not be written. The
            // synthesiser's message is the one reported.
            if (!made) {
                failures.push_back(failure);
                continue;
            }
            if (!stamped) {
                report.warnings.push_back(failure + "; the line stays silent");
                ++report.silent;
                continue;
            }
            written[file] = job.stamp;
            ++(job.kind == Kind::Spoken ? report.spoken
               : job.kind == Kind::Tune ? report.tunes
               : job.kind == Kind::Tone ? report.tones
                                        : report.silent);
        }
    };
    std::vector<std::thread> workers;
    // Two jobs with six workers start two threads. With no jobs, one thread starts, finds nothing
    // and ends.
    const int count = std::max(1, std::min<int>(settings.workers, static_cast<int>(jobs.size())));
    for (int i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    // Must come after the join: a worker's ".partial" file is not a listed name and would be
    // removed while in use. Leftovers of stopped runs under "sfx" go the same way.
    report.removed = removeUnlisted(folder, listed);
    // The stamps of what was made, even when a part failed: that part is made next time.
    std::ofstream out(folder / kSoundStampsFile, std::ios::trunc);
    for (const auto& [file, stamp] : written) out << stamp << ' ' << file << '\n';
    out.close();
    if (!failures.empty()) {
        // The first failure is the first one recorded, which depends on thread timing. Three
        // failures read as the first message and "(and 2 more)".
        error = failures.front() + (failures.size() > 1 ? " (and " + std::to_string(failures.size() - 1) + " more)" : "");
        return false;
    }
    if (!out) {
        error = (folder / kSoundStampsFile).string() + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace assets
