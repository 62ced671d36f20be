/*
 * Turns asset names into checked file paths below a list of root folders, and reads text and
 * picture sizes through them. A request by name goes through resolve(), which tests the spelling,
 * then takes the kept answer or has lookUp() search the roots and check the real path. Answers and
 * picture sizes are kept, failures included, until forgetMissing() drops the empty ones. list()
 * walks the folders directly and keeps nothing.
 */
#include "platform/AssetStore.h"

#include "platform/FileRead.h"
#include "platform/Log.h"
#include "platform/Text.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace eng {

AssetStore::AssetStore(std::vector<std::filesystem::path> roots, Log& log) : log_(log) {
    for (auto& root : roots) {
        std::error_code ec;
        // isInside() needs real paths on both sides. A root that is absent now stays out for the
        // life of the store; the others keep their order, which decides who wins.
        auto canonical = std::filesystem::canonical(root, ec);
        if (ec) {
            log_.warning("asset folder " + root.string() + " is not there: " + ec.message());
            continue;
        }
        roots_.push_back(std::move(canonical));
    }
}

bool AssetStore::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Reject ".." as a path element anywhere ("a/../b", "../x", "x/..").
    std::size_t start = 0;
    // start may equal name.size(): "x/" ends with an empty part, which is allowed. Only a whole
    // element counts, so "x/.." is refused and "..a" passes.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

namespace {
// Compares whole path elements, not characters, so /data/assets2/a.png is not inside /data/assets.
// Both paths must already be real, as links are not followed here.
bool isInside(const std::filesystem::path& file, const std::filesystem::path& root) {
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end(); ++r, ++f) {
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}
} // namespace

// The first root with a regular file of this name decides; if that file lies outside, later roots
// are not tried. The caller must hold lookupsLock_, because realFolders_ changes here.
AssetStore::Lookup AssetStore::lookUp(const std::string& file) const {
    for (const auto& root : roots_) {
        const auto candidate = root / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // Folders are made real once each; the file itself only when it is a link.
        std::filesystem::path real;
        const auto folder = candidate.parent_path();
        auto known = realFolders_.find(folder.native());
        if (known == realFolders_.end()) {
            auto realFolder = std::filesystem::canonical(folder, ec);
            if (ec) return {Lookup::Outcome::Outside, {}};
            known = realFolders_.emplace(folder.native(), std::move(realFolder)).first;
        }
        if (std::filesystem::is_symlink(candidate, ec)) {
            real = std::filesystem::canonical(candidate, ec);
        } else {
            real = known->second / candidate.filename();
        }
        // This also catches a folder that is itself a link, since known->second is then its
        // target.
        if (ec || !isInside(real, root)) return {Lookup::Outcome::Outside, {}};
        return {Lookup::Outcome::Found, std::move(real)};
    }
    return {Lookup::Outcome::Missing, {}};
}

std::optional<std::filesystem::path> AssetStore::resolve(std::string_view name, std::string_view extension) const {
    if (!isSafeName(name)) {
        log_.error("asset name refused (absolute, '..', backslash or NUL): '" + text::clipped(name) + "'");
        return std::nullopt;
    }
    const std::string file = std::string(name) + std::string(extension);
    Lookup found;
    {
        // Held during lookUp() as well, to cover realFolders_. The answer is copied out because
        // forgetMissing() on another thread could erase the entry once the lock is released.
        const std::lock_guard lock(lookupsLock_);
        auto it = lookups_.find(file);
        if (it == lookups_.end()) it = lookups_.emplace(file, lookUp(file)).first;
        found = it->second;
    }
    switch (found.outcome) {
    case Lookup::Outcome::Found:
        return std::move(found.real);
    case Lookup::Outcome::Outside:
        log_.error("asset '" + text::clipped(name) + "' resolves outside its folder; not loaded");
        return std::nullopt;
    case Lookup::Outcome::Missing:
        break;
    }
    return std::nullopt;
}

void AssetStore::forgetMissing() {
    const std::lock_guard lock(lookupsLock_);
    std::erase_if(lookups_, [](const auto& entry) { return entry.second.outcome == Lookup::Outcome::Missing; });
    // An empty size goes whatever its cause, so a file that was not a PNG is read and logged again
    // when next asked for.
    std::erase_if(sizeCache_, [](const auto& entry) { return !entry.second.has_value(); });
}

bool AssetStore::pictureExists(std::string_view name) const { return pictureSize(name).has_value(); }

std::optional<ScreenSize> AssetStore::pictureSize(std::string_view name) const {
    const std::string key(name);
    if (auto it = sizeCache_.find(key); it != sizeCache_.end()) return it->second;
    std::optional<ScreenSize> size;
    if (auto path = resolve(name, ".png")) {
        std::ifstream in(*path, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (in && std::equal(kSignature, kSignature + 8, header)) {
            // A PNG holds its width at byte 16 and its height at byte 20, highest byte first: 00
            // 00 05 00 gives 5 * 256 = 1280.
            auto be32 = [&](int at) {
                return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
            };
            size = ScreenSize{be32(16), be32(20)};
        } else {
            log_.error("picture '" + key + "' is not a PNG file");
        }
    }
    // Failures are stored too, so a bad picture is not reopened and logged on each request.
    sizeCache_.emplace(key, size);
    return size;
}

std::optional<std::string> AssetStore::readText(std::string_view name, std::string_view extension) const {
    auto path = resolve(name, extension);
    if (!path) return std::nullopt;
    auto read = readWholeFile(*path);
    if (!read.text) {
        log_.error("cannot read asset " + path->string() + ": " + read.fault);
        return std::nullopt;
    }
    return std::move(read.text);
}

std::vector<std::string> AssetStore::list(std::string_view folder, std::string_view extension) const {
    // The set merges a name present below several roots and gives the result in sorted order.
    std::set<std::string> names;
    for (const auto& root : roots_) {
        const auto base = root / std::string(folder);
        std::error_code ec;
        if (!std::filesystem::is_directory(base, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != extension) continue;
            // The walk's paths lie below the real root as spelled, so the name is read off
            // lexically; std::filesystem::relative would make every file's path real again.
            auto rel = it->path().lexically_relative(root).generic_string();
            // rel still ends in the extension: "General/Studied.json" loses 5 characters and
            // becomes "General/Studied", the form resolve() takes.
            if (rel.size() <= extension.size()) continue;
            rel.resize(rel.size() - extension.size());
            names.insert(rel);
        }
    }
    return {names.begin(), names.end()};
}

} // namespace eng
