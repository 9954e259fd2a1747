/*
 * Runs jobs through a cache keyed by content, then makes the assets folder match the result.
 * `runJobs` digests each job's name and recipe, makes the missing entries in parallel, and
 * collects which file comes from which entry. `install` compares that with the manifest of the
 * previous run and copies or removes what differs. The manifest also serves `bakedFiles`, and is
 * written last.
 */
#include "bake/Jobs.h"

#include "bake/Text.h"

#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace ostrevan::baker {
namespace {

namespace fs = std::filesystem;

constexpr const char* manifestName = ".baked";

/// For each baked file, by its path within the assets, the cache entry that it is a copy of.
using Manifest = std::map<std::string, std::string>;

// Without a manifest nothing counts as present, so every wanted file is copied. Lines without
// exactly two fields are skipped.
Manifest readManifest(const Path& path) {
    Manifest manifest;
    if (!fs::exists(path)) return manifest;
    for (const std::string& line : split(readFile(path), "\n"))
        if (const auto fields = split(line, "\t"); fields.size() == 2) manifest[fields[0]] = fields[1];
    return manifest;
}

void writeManifest(const Path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [file, entry] : manifest)
        text += file + '\t' + entry + '\n';
    writeFile(path, text);
}

void install(const Manifest& wanted, const Path& entries, const Path& assets) {
    const Path manifestPath = assets / manifestName;
    const Manifest present = readManifest(manifestPath);
    // Should this run be interrupted, the next must not trust what it left.
    fs::remove(manifestPath);
    for (const auto& [file, entry] : present)
        if (!wanted.contains(file)) fs::remove(assets / file);
    for (const auto& [file, entry] : wanted) {
        const auto old = present.find(file);
        // A file is left alone if its entry is unchanged and it still exists; one that was deleted
        // is copied again.
        if (old != present.end() && old->second == entry && fs::exists(assets / file)) continue;
        const Path source = entries / entry / file;
        publish(assets / file, [&](const Path& copy) { fs::copy_file(source, copy); });
    }
    writeManifest(manifestPath, wanted);
}

}  // namespace

size_t runJobs(const std::vector<Job>& jobs, const Path& cache, const Path& assets) {
    const Path entries = cache / "jobs";
    std::vector<std::string> keys(jobs.size());
    std::atomic<size_t> made = 0;
    parallelFor(jobs.size(), [&](size_t i) {
        // Workers write to separate elements, so `keys` needs no lock.
        keys[i] = digest(jobs[i].name + '\n' + jobs[i].recipe);
        // An entry gets its final name by a rename once `make` has finished, so its existence
        // shows that it is complete.
        if (fs::exists(entries / keys[i])) return;
        try {
            publish(entries / keys[i], jobs[i].make);
        } catch (const std::exception& error) {
            throw std::runtime_error(jobs[i].name + ": " + error.what());
        }
        ++made;
    });

    Manifest wanted;
    for (const std::string& key : keys) {
        for (const Path& file : filesBelow(entries / key)) {
            const std::string name = file.lexically_relative(entries / key).generic_string();
            if (!wanted.emplace(name, key).second) throw std::runtime_error("two sources make " + name);
        }
    }
    install(wanted, entries, assets);
    return made;
}

std::vector<Path> bakedFiles(const Path& assets) {
    std::vector<Path> files;
    for (const auto& [file, entry] : readManifest(assets / manifestName))
        files.push_back(assets / file);
    return files;
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // `next++` hands out each index once, so a worker that finishes early takes more of
            // the rest.
            for (size_t i = next++; i < count; i = next++) {
                try {
                    work(i);
                } catch (const std::exception& error) {
                    failures[i] = error.what();
                }
            }
        });
    }
    // Destroying a `jthread` joins it, so `failures` is complete and no longer written to below.
    workers.clear();

    std::string report;
    // The set drops repeated messages and sorts the rest, so their order does not depend on
    // timing. Successes leave an empty string, which adds nothing.
    for (const std::string& failure : std::set(failures.begin(), failures.end()))
        report += (report.empty() ? "" : "\n") + failure;
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace ostrevan::baker
