// The module's reading of the process's zone against the C library's, over every
// zone file of the system: the offset and the local date at instants from 1900
// to 2100, at every change of offset and a second either side, and past the
// last transition; in every form TZ can name a file in, and with TZ unset.
//
//   zone_files files  <zoneinfo>   every file by name; ":name" and the path too
//   zone_files system <zoneinfo>   TZ unset, /etc/localtime pointing at each file
//                                  in turn (a mount namespace of its own: root)
//   zone_files secure              run setuid: the C library's path throughout
// Exit status 0: no difference; 1: differences (listed); 77: not possible here.
#include <dirent.h>
#include <sched.h>
#include <sys/auxv.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "date_gap.h"
#include "process_zone.h"

namespace {

constexpr std::int64_t kFrom = -2208988800;  // 1900-01-01
constexpr std::int64_t kTo = 4102444800;     // 2100-01-01

long g_compared = 0;
long g_differences = 0;

void Set(const char* tz) {
    if (tz != nullptr) {
        setenv("TZ", tz, 1);
    } else {
        unsetenv("TZ");
    }
}

bool CLibrary(std::int64_t t, std::tm* out) {
    tzset();
    const auto tt = static_cast<std::time_t>(t);
    return localtime_r(&tt, out) != nullptr;
}

void Difference(const std::string& what, std::int64_t t, const std::string& detail) {
    if (++g_differences <= 50) std::printf("DIFFERENT %s at %lld: %s\n", what.c_str(), static_cast<long long>(t), detail.c_str());
}

// The local date through ProcessZone (a call's view) against localtime_r()'s.
void CompareDate(const std::string& what, std::int64_t t) {
    std::tm want{};
    const bool known = CLibrary(t, &want);
    calspan::CivilDate got{};
    const bool gotKnown = calspan::ProcessZone().LocalDate(t, &got);
    ++g_compared;
    if (known != gotKnown || (known && (got.year != want.tm_year + 1900LL || got.month != want.tm_mon + 1 ||
                                        got.day != want.tm_mday))) {
        Difference(what, t, "date " + std::to_string(got.year) + "-" + std::to_string(got.month) + "-" +
                                std::to_string(got.day) + " against " + std::to_string(want.tm_year + 1900) + "-" +
                                std::to_string(want.tm_mon + 1) + "-" + std::to_string(want.tm_mday));
    }
}

// The offset from the file's data against localtime_r()'s, where the module
// answers the instant itself.
void CompareOffset(const std::string& what, const calspan::ZoneOffsets& file, std::int64_t t) {
    std::int32_t offset = 0;
    if (!file.At(t, &offset)) return;
    std::tm want{};
    if (!CLibrary(t, &want)) return;
    ++g_compared;
    if (offset != want.tm_gmtoff) {
        Difference(what, t, "offset " + std::to_string(offset) + " against " + std::to_string(want.tm_gmtoff));
    }
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
        std::fclose(f);
    }
    return bytes;
}

// Every zone file under `root`, by its name there; links to files included,
// links to folders not (they would be walked twice or for ever).
void Walk(const std::string& root, const std::string& name, std::vector<std::string>* out) {
    const std::string path = name.empty() ? root : root + "/" + name;
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> entries;
    while (dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) entries.push_back(e->d_name);
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) {
        const std::string child = name.empty() ? entry : name + "/" + entry;
        const std::string full = root + "/" + child;
        struct stat link {};
        struct stat target {};
        if (lstat(full.c_str(), &link) != 0 || stat(full.c_str(), &target) != 0) continue;
        if (S_ISDIR(target.st_mode)) {
            if (!S_ISLNK(link.st_mode)) Walk(root, child, out);
        } else if (S_ISREG(target.st_mode) && ReadAll(full).compare(0, 4, "TZif") == 0) {
            out->push_back(child);
        }
    }
}

// The instants at which the module's offset changes, to the second, between
// kFrom and kTo: from a scan by weeks, halved down where it changes.
std::vector<std::int64_t> Changes(const calspan::ZoneOffsets& file) {
    std::vector<std::int64_t> out;
    auto offsetAt = [&](std::int64_t t, std::int32_t* offset) { return file.At(t, offset); };
    constexpr std::int64_t kStep = 7 * 86400;
    std::int32_t before = 0;
    bool known = offsetAt(kFrom, &before);
    for (std::int64_t t = kFrom + kStep; t <= kTo; t += kStep) {
        std::int32_t now = 0;
        const bool nowKnown = offsetAt(t, &now);
        if (known && nowKnown && now != before) {
            std::int64_t low = t - kStep;  // offset `before` at low, another at high
            std::int64_t high = t;
            while (high - low > 1) {
                const std::int64_t mid = low + (high - low) / 2;
                std::int32_t o = 0;
                offsetAt(mid, &o);
                (o == before ? low : high) = mid;
            }
            out.push_back(high);
        }
        known = nowKnown;
        before = now;
    }
    return out;
}

// Samples of 1900 to 2100 a week and some hours apart (every time of day in
// turn), and the instants the module can hardly serve.
std::vector<std::int64_t> Samples() {
    std::vector<std::int64_t> out;
    for (std::int64_t t = kFrom; t < kTo; t += 7 * 86400 + 3 * 3600 + 17) out.push_back(t);
    for (std::int64_t t : {std::int64_t{-67768040609740800}, std::int64_t{67768036191676799}, std::int64_t{1} << 40,
                           -(std::int64_t{1} << 40), std::int64_t{31556889832780799} /* year 1e9 */}) {
        out.push_back(t);
    }
    return out;
}

int Files(const std::string& root) {
    std::vector<std::string> names;
    Walk(root, "", &names);
    const std::vector<std::int64_t> samples = Samples();
    long read = 0;
    long left = 0;
    for (const std::string& name : names) {
        const std::string path = root + "/" + name;
        const std::string bytes = ReadAll(path);
        calspan::ZoneOffsets* file =
            calspan::ReadZoneFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        Set(name.c_str());
        const bool reads = calspan::ProcessZone().ReadsZoneFile();
        if (reads != (file != nullptr)) Difference(name, 0, "file read by ProcessZone only or by ReadZoneFile only");
        (file != nullptr ? read : left) += 1;
        std::vector<std::int64_t> around;
        if (file != nullptr) {
            for (std::int64_t c : Changes(*file)) {
                for (std::int64_t t : {c - 1, c, c + 1}) around.push_back(t);
            }
            for (std::int64_t t : around) CompareOffset(name, *file, t);
            for (std::int64_t t : samples) CompareOffset(name, *file, t);
        }
        for (std::int64_t t : around) CompareDate(name, t);
        for (std::int64_t t : samples) CompareDate(name, t);
        // The other forms name the same file: the changes, and some samples.
        for (const std::string& tz : {":" + name, path, ":" + path}) {
            Set(tz.c_str());
            if (calspan::ProcessZone().ReadsZoneFile() != reads) Difference(tz, 0, "read in one form, not in another");
            for (std::int64_t t : around) CompareDate(tz, t);
            for (std::size_t i = 0; i < samples.size(); i += 40) CompareDate(tz, samples[i]);
        }
        calspan::ZoneOffsets::Free(file);
    }
    std::printf("%zu zone files: %ld read by the module, %ld left to the C library\n", names.size(), read, left);
    if (names.size() < 100 || read < 100) {
        std::printf("too few zone files under %s\n", root.c_str());
        return 1;
    }

    // The forms the C library answers, and the files the module leaves to it.
    char folder[] = "/tmp/zone_files.XXXXXX";
    if (mkdtemp(folder) == nullptr) return 1;
    const std::string athens = ReadAll(root + "/Europe/Athens");
    const std::string cut = std::string(folder) + "/cut";
    const std::string nothing = std::string(folder) + "/nothing";
    if (FILE* f = std::fopen(cut.c_str(), "wb")) {
        std::fwrite(athens.data(), 1, athens.size() - 10, f);
        std::fclose(f);
    }
    if (FILE* f = std::fopen(nothing.c_str(), "wb")) std::fclose(f);
    // A version-1 header whose isut or isstd count (at 20 or 24) exceeds its type
    // count (at 36), with one character less, so that the version-2 data still
    // follow where the counts say: glibc refuses the file and counts in UTC.
    auto overCount = [&](const std::string& path, std::size_t at) {
        std::string bytes = athens;
        auto put = [&](std::size_t where, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes[where + i] = static_cast<char>(v >> (24 - 8 * i));
        };
        auto get = [&](std::size_t where) {
            std::uint32_t v = 0;
            for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[where + i]);
            return v;
        };
        const std::uint32_t extra = get(36) + 1 - get(at);
        put(at, get(at) + extra);
        put(40, get(40) - extra);
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    };
    const std::string overUt = std::string(folder) + "/over_isut";
    const std::string overStd = std::string(folder) + "/over_isstd";
    overCount(overUt, 20);
    overCount(overStd, 24);
    const std::string fallbacks[] = {"EET-2EEST,M3.5.0/3,M10.5.0/4", "EET-2EEST", "", ":", "right/Europe/Athens",
                                     "Mars/Base", cut, nothing, root, overUt, overStd};
    for (const std::string& tz : fallbacks) {
        Set(tz.c_str());
        if (calspan::ProcessZone().ReadsZoneFile()) Difference("TZ=" + tz, 0, "read by the module");
        for (std::int64_t t : samples) CompareDate("TZ=" + tz, t);
    }
    std::printf("%zu forms left to the C library, each compared\n", sizeof fallbacks / sizeof fallbacks[0]);
    unlink(cut.c_str());
    unlink(nothing.c_str());
    unlink(overUt.c_str());
    unlink(overStd.c_str());
    rmdir(folder);
    return 0;
}

// TZ unset: /etc/localtime, in a mount namespace of this process's own with an
// empty /etc, pointed at every zone file in turn.
int System(const std::string& root) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", "/etc", "tmpfs", 0, "size=1m") != 0) {
        std::printf("TZ unset: needs a mount namespace of its own (root); not run\n");
        return 77;
    }
    std::vector<std::string> names;
    Walk(root, "", &names);
    const std::vector<std::int64_t> samples = Samples();
    Set(nullptr);
    long read = 0;
    for (const std::string& name : names) {
        unlink("/etc/localtime");
        if (symlink((root + "/" + name).c_str(), "/etc/localtime") != 0) return 1;
        calspan::StartRequest();  // a change is seen from the next request on
        const bool reads = calspan::ProcessZone().ReadsZoneFile();
        read += reads ? 1 : 0;
        const std::string what = "/etc/localtime -> " + name;
        for (std::size_t i = 0; i < samples.size(); i += 5) CompareDate(what, samples[i]);
        const std::string bytes = ReadAll(root + "/" + name);
        if (calspan::ZoneOffsets* file =
                calspan::ReadZoneFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            if (!reads) Difference(what, 0, "not read by the module");
            for (std::int64_t c : Changes(*file)) {
                for (std::int64_t t : {c - 1, c}) CompareDate(what, t);
            }
            calspan::ZoneOffsets::Free(file);
        }
    }
    // No /etc/localtime: UTC, the C library's.
    unlink("/etc/localtime");
    calspan::StartRequest();
    if (calspan::ProcessZone().ReadsZoneFile()) Difference("no /etc/localtime", 0, "read by the module");
    for (std::int64_t t : samples) CompareDate("no /etc/localtime", t);
    std::printf("TZ unset: %zu zone files as /etc/localtime, %ld read by the module\n", names.size(), read);
    return 0;
}

// Setuid: the C library's own rules for naming the zone, every time.
int Secure() {
    if (getauxval(AT_SECURE) == 0) {
        std::printf("setuid: not run setuid (AT_SECURE unset); not run\n");
        return 77;
    }
    const std::vector<std::int64_t> samples = Samples();
    for (const char* tz : {"Europe/Athens", "/usr/share/zoneinfo/Europe/Athens", static_cast<const char*>(nullptr)}) {
        Set(tz);
        const std::string what = std::string("setuid, TZ=") + (tz != nullptr ? tz : "(unset)");
        if (calspan::ProcessZone().ReadsZoneFile()) Difference(what, 0, "read by the module");
        for (std::int64_t t : samples) CompareDate(what, t);
    }
    std::printf("setuid: the C library's path for every form\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    int status = 2;
    if (mode == "files" && argc == 3) {
        status = Files(argv[2]);
    } else if (mode == "system" && argc == 3) {
        status = System(argv[2]);
    } else if (mode == "secure") {
        status = Secure();
    } else {
        std::fprintf(stderr, "usage: zone_files files|system <zoneinfo> | secure\n");
        return 2;
    }
    std::printf("%ld comparisons, %ld differences\n", g_compared, g_differences);
    calspan::ReleaseZoneFiles();
    return g_differences != 0 ? 1 : status;
}
