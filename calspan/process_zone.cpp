#include "process_zone.h"

#include "c_library_zone.h"
#include "transitions.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

// The zone files are read by the module where the C library is glibc, whose
// reading of them the module matches instant for instant (the differential
// test); other C libraries (musl, the BSDs', Windows') keep their own path.
#if defined(__GLIBC__) && !defined(_WIN32)
#define CALSPAN_READS_ZONE_FILES 1
#else
#define CALSPAN_READS_ZONE_FILES 0
#endif

#if CALSPAN_READS_ZONE_FILES
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace calspan {

namespace {

#if CALSPAN_READS_ZONE_FILES

constexpr char kSystemZoneFile[] = "/etc/localtime";
constexpr char kZoneDirectory[] = "/usr/share/zoneinfo";
constexpr std::size_t kMaxTzLength = 255;  // a longer TZ goes through the C library every time
constexpr off_t kMaxFileSize = 1 << 20;
// What the kept zone files may hold at most, in files, paths and bytes (a
// tz database file takes some 5 to 15 KB here, so the bytes hold several
// hundred of them); a file that does not fit goes to the C library. Files no
// thread is using make room for it first.
constexpr std::size_t kMaxFiles = 1024;
constexpr std::size_t kMaxPaths = 1024;

// What says a file changed: glibc's device, inode and modification time, to
// the nanosecond, with the size and the change time, which a copy that keeps
// the modification time (cp -p, tar, rsync -t) still moves.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified, modifiedNs, changed, changedNs;
    bool operator==(const FileIdentity& o) const noexcept {
        return device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
               modifiedNs == o.modifiedNs && changed == o.changed && changedNs == o.changedNs;
    }
};

// A zone file read, with who uses it: the paths that name it, and the threads
// whose zone it is. It is freed once neither does (or at shutdown).
struct KeptFile {
    FileIdentity identity;
    ZoneOffsets* file;  // null: a free slot
    std::size_t bytes;
    std::uint32_t paths;
    std::uint32_t threads;
};

// A path and the file it named when last opened: one entry a path, which a
// changed file replaces.
struct KeptPath {
    char* path;  // null: a free slot
    std::size_t bytes;
    KeptFile* kept;
};

// Every zone file kept (a link and the file it names are one), and the paths
// naming them, under g_filesLock.
std::mutex g_filesLock;
KeptFile g_files[kMaxFiles];
KeptPath g_paths[kMaxPaths];
std::size_t g_keptBytes = 0;
// Bumped when the files are freed, so that no thread keeps a pointer to one.
std::atomic<std::uint32_t> g_generation{1};

// What this thread last found TZ to name. Plain data, so that a thread's copy
// needs no constructor and every new thread starts from zeros.
// Where TZ stood in the environment when this thread last looked it up: the
// array, TZ's slot and entry, or without TZ the array's length and its last
// entry. While they are as they were TZ is where it was (its value is compared
// as before); setenv(), putenv() and unsetenv() change one of them, and TZ is
// looked up again. getenv()'s scan is most of a call's cost when TZ comes late
// among many variables (docs/benchmarks.md). Part of the thread's zone, one
// thread-local variable: each costs a look-up in a module.
struct EnvironmentSeen {
    char** variables;
    std::size_t slot;   // TZ's; without TZ the number of variables
    const char* entry;  // "TZ=…"; without TZ the last variable, if any
    bool found;
};

struct ThreadZone {
    std::uint32_t generation;  // of g_files; 0: nothing known
    bool unset;                // TZ was unset: the system zone
    bool requestStarted;       // the system zone is to be checked at the next call
    std::int64_t checkedAt;    // second (monotonic) of the last check of the system zone
    const ZoneOffsets* file;   // null: the C library
    KeptFile* kept;            // the file's entry, which this thread counts among its users
    EnvironmentSeen environment;
    char tz[kMaxTzLength + 1];
};

thread_local ThreadZone t_zone;


// The variable that holds the environment's array, the one getenv() reads:
// found once in the program's objects, the program first. PHP loads a module
// with RTLD_DEEPBIND, so the module's own reference to environ names the C
// library's, which is not the one in use where the program holds a copy of it
// (a copy relocation, as a thread-safe PHP built from source has).
char*** EnvironmentVariable() noexcept {
    static char*** const variable = [] {
        // The program's own objects first: its copy where it has one, else the C library's.
        void* program = dlopen(nullptr, RTLD_NOW);
        void* found = program != nullptr ? dlsym(program, "__environ") : nullptr;
        return found != nullptr ? static_cast<char***>(found) : &__environ;
    }();
    return variable;
}

// getenv("TZ"), O(1) while the environment is unchanged.
const char* TzOfEnvironment(EnvironmentSeen& seen) noexcept {
    char** const variables = *EnvironmentVariable();
    if (variables != nullptr && variables == seen.variables) {
        if (seen.found) {
            if (variables[seen.slot] == seen.entry) return seen.entry + 3;
        } else if (variables[seen.slot] == nullptr && (seen.slot == 0 || variables[seen.slot - 1] == seen.entry)) {
            return nullptr;
        }
    }
    // getenv()'s own scan: the first "TZ=".
    seen = EnvironmentSeen{variables, 0, nullptr, false};
    if (variables == nullptr) return nullptr;
    std::size_t i = 0;
    for (; variables[i] != nullptr; ++i) {
        const char* entry = variables[i];
        if (entry[0] == 'T' && entry[1] == 'Z' && entry[2] == '=') {
            seen.slot = i;
            seen.entry = entry;
            seen.found = true;
            return entry + 3;
        }
    }
    seen.slot = i;
    seen.entry = i > 0 ? variables[i - 1] : nullptr;
    return nullptr;
}

// Frees a kept file that nothing uses any more. Under g_filesLock.
void DropIfUnused(KeptFile* kept) noexcept {
    if (kept->paths != 0 || kept->threads != 0) return;
    g_keptBytes -= kept->bytes;
    ZoneOffsets::Free(kept->file);
    *kept = KeptFile{};
}

void ForgetPath(KeptPath* entry) noexcept {
    g_keptBytes -= entry->bytes;
    std::free(entry->path);
    KeptFile* kept = entry->kept;
    *entry = KeptPath{};
    --kept->paths;
    DropIfUnused(kept);
}

// Room for `bytes` more: the paths of files no thread uses are forgotten
// (and those files freed) until they fit. Under g_filesLock.
bool MakeRoom(std::size_t bytes) noexcept {
    for (std::size_t i = 0; i < kMaxPaths && g_keptBytes + bytes > kMaxKeptZoneBytes; ++i) {
        if (g_paths[i].path != nullptr && g_paths[i].kept->threads == 0) ForgetPath(&g_paths[i]);
    }
    return g_keptBytes + bytes <= kMaxKeptZoneBytes;
}

// This thread no longer uses a file it took from FileAt() in this generation.
void Release(KeptFile* kept) noexcept {
    if (kept == nullptr) return;
    const std::lock_guard<std::mutex> lock(g_filesLock);
    --kept->threads;
    DropIfUnused(kept);
}

// At a thread's end, its zone's file is released (armed at the thread's first
// lookup, so that the calls themselves touch only plain data).
struct ThreadEnd {
    bool armed = false;
    ~ThreadEnd() {
        if (armed && t_zone.generation == g_generation.load(std::memory_order_acquire)) Release(t_zone.kept);
        t_zone.kept = nullptr;
        t_zone.file = nullptr;
    }
};
thread_local ThreadEnd t_end;

std::int64_t MonotonicSecond() noexcept {
    timespec now{};
#ifdef CLOCK_MONOTONIC_COARSE
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);  // read from memory, no system call
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return now.tv_sec;
}

bool ReadWhole(int fd, unsigned char* into, std::size_t size) noexcept {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, into + done, size - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The kept file of an identity, or the file read from `fd` and kept now; null
// when it is not one to read here or does not fit. Under g_filesLock.
KeptFile* Keep(const FileIdentity& identity, int fd) noexcept {
    KeptFile* freeSlot = nullptr;
    for (KeptFile& kept : g_files) {
        if (kept.file != nullptr && kept.identity == identity) return &kept;
        if (kept.file == nullptr && freeSlot == nullptr) freeSlot = &kept;
    }
    ZoneOffsets* file = nullptr;
    const auto size = static_cast<std::size_t>(identity.size);
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (bytes != nullptr && ReadWhole(fd, bytes, size)) file = ReadZoneFile(bytes, size);
    std::free(bytes);
    if (file == nullptr) return nullptr;
    const std::size_t footprint = file->Bytes();
    if (!MakeRoom(footprint)) {
        ZoneOffsets::Free(file);
        return nullptr;
    }
    if (freeSlot == nullptr) {  // every slot in use: one freed by MakeRoom() will do
        for (KeptFile& kept : g_files) {
            if (kept.file == nullptr) freeSlot = &kept;
        }
        if (freeSlot == nullptr) {
            ZoneOffsets::Free(file);
            return nullptr;
        }
    }
    *freeSlot = KeptFile{identity, file, footprint, 0, 0};
    g_keptBytes += footprint;
    return freeSlot;
}

// Notes that `path` names `kept` now. A path that cannot be kept is simply
// not remembered. Under g_filesLock.
void NamePath(const char* path, KeptFile* kept) noexcept {
    KeptPath* freeSlot = nullptr;
    for (KeptPath& entry : g_paths) {
        if (entry.path != nullptr && std::strcmp(entry.path, path) == 0) {
            if (entry.kept == kept) return;
            KeptFile* before = entry.kept;
            entry.kept = kept;
            ++kept->paths;
            --before->paths;
            DropIfUnused(before);
            return;
        }
        if (entry.path == nullptr && freeSlot == nullptr) freeSlot = &entry;
    }
    const std::size_t length = std::strlen(path) + 1;
    if (freeSlot == nullptr || !MakeRoom(length)) return;
    auto* copy = static_cast<char*>(std::malloc(length));
    if (copy == nullptr) return;
    std::memcpy(copy, path, length);
    *freeSlot = KeptPath{copy, length, kept};
    ++kept->paths;
    g_keptBytes += length;
}

// The zone file at `path`, kept or read now and counted as used by this
// thread; null when it is not one to read here.
KeptFile* FileAt(const char* path) noexcept {
    // Not blocking on a FIFO or a device: only a regular file can be a zone file.
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > kMaxFileSize) {
        close(fd);
        return nullptr;
    }
    const FileIdentity identity{st.st_dev,         st.st_ino,          st.st_size,         st.st_mtim.tv_sec,
                                st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    const std::lock_guard<std::mutex> lock(g_filesLock);
    KeptFile* kept = Keep(identity, fd);
    close(fd);
    if (kept == nullptr) return nullptr;
    ++kept->threads;  // before NamePath(), which may drop the file it replaces
    NamePath(path, kept);
    return kept;
}

// The kept zone file TZ's value names (null: unset), as glibc's tzset() finds
// it, with the value noted in `zone`; null for every zone the C library must
// answer.
KeptFile* FileOfTz(const char* tz, ThreadZone* zone) noexcept {
    if (tz != nullptr) {
        const std::size_t length = std::strlen(tz);
        if (length > kMaxTzLength) {
            zone->generation = 0;  // not remembered: resolved again next time
            return nullptr;
        }
        std::memcpy(zone->tz, tz, length + 1);
    }
    // A setuid process names its zone by rules of its own.
    if (getauxval(AT_SECURE) != 0) return nullptr;
    if (tz == nullptr) return FileAt(kSystemZoneFile);
    const char* name = tz[0] == ':' ? tz + 1 : tz;
    if (name[0] == '\0') return nullptr;  // "" is the Universal file, ":" UTC: the C library's
    if (name[0] == '/') return FileAt(name);
    const char* directory = std::getenv("TZDIR");
    if (directory == nullptr || directory[0] == '\0') directory = kZoneDirectory;
    char path[PATH_MAX];
    const int written = std::snprintf(path, sizeof path, "%s/%s", directory, name);
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof path) return nullptr;
    return FileAt(path);
}

// Finds the zone file TZ's value names and notes it as this thread's, in
// place of the one it used before; it stays null for every zone the C
// library must answer.
void Resolve(const char* tz, std::uint32_t generation, ThreadZone* zone) noexcept {
    t_end.armed = true;
    KeptFile* const previous = zone->generation == generation ? zone->kept : nullptr;
    zone->generation = generation;
    zone->unset = tz == nullptr;
    zone->requestStarted = false;
    zone->checkedAt = MonotonicSecond();
    zone->file = nullptr;
    zone->kept = nullptr;
    zone->tz[0] = '\0';
    zone->kept = FileOfTz(tz, zone);
    if (zone->kept != nullptr) zone->file = zone->kept->file;
    Release(previous);  // after the new one is taken: the same file stays
}

#endif  // CALSPAN_READS_ZONE_FILES

}  // namespace

ProcessZone::ProcessZone() noexcept {
#if CALSPAN_READS_ZONE_FILES
    ThreadZone& zone = t_zone;
    const char* tz = TzOfEnvironment(zone.environment);
    const std::uint32_t generation = g_generation.load(std::memory_order_acquire);
    bool known = zone.generation == generation;
    if (known) {
        if (tz == nullptr) {
            known = zone.unset && !zone.requestStarted && MonotonicSecond() == zone.checkedAt;
        } else {
            known = !zone.unset && std::strcmp(tz, zone.tz) == 0;
        }
    }
    if (!known) Resolve(tz, generation, &zone);
    file_ = zone.file;
#endif
    if (file_ == nullptr) LoadCLibraryZone();
}

bool ProcessZone::FileOffset(std::int64_t timestamp, std::int32_t* offset) const noexcept {
    if (file_ == nullptr) return false;
    // Past the margin the C library says there is no date.
    if (!HasOffsetMargin(timestamp)) return false;
    if (file_->At(timestamp, offset)) return true;
    LoadCLibraryZone();  // an instant the C library computes its own way
    return false;
}

bool ProcessZone::LocalDate(std::int64_t timestamp, CivilDate* date) const noexcept {
    std::int32_t offset = 0;
    if (FileOffset(timestamp, &offset)) return civil::DateOfLocalSeconds(timestamp + offset, date);
    return CLibraryLocalDate(timestamp, date);
}

bool ProcessZone::LocalDay(std::int64_t timestamp, std::int64_t* day) const noexcept {
    std::int32_t offset = 0;
    if (FileOffset(timestamp, &offset)) return civil::DayOfLocalSeconds(timestamp + offset, day);
    return Zone::LocalDay(timestamp, day);
}

std::size_t KeptZoneFileBytes() noexcept {
#if CALSPAN_READS_ZONE_FILES
    const std::lock_guard<std::mutex> lock(g_filesLock);
    return g_keptBytes;
#else
    return 0;
#endif
}

void StartRequest() noexcept {
#if CALSPAN_READS_ZONE_FILES
    t_zone.requestStarted = true;
    // TZ looked up afresh once a request: what a server did to the environment
    // between requests (clearenv() and setenv() in a new worker, which can leave
    // a new, shorter array where the old one was) is never read through what
    // was seen before.
    t_zone.environment = EnvironmentSeen{};
#endif
}

void ReleaseZoneFiles() noexcept {
#if CALSPAN_READS_ZONE_FILES
    const std::lock_guard<std::mutex> lock(g_filesLock);
    for (KeptPath& entry : g_paths) {
        std::free(entry.path);
        entry = KeptPath{};
    }
    for (KeptFile& kept : g_files) {
        ZoneOffsets::Free(kept.file);
        kept = KeptFile{};
    }
    g_keptBytes = 0;
    std::uint32_t next = g_generation.load() + 1;
    if (next == 0) next = 1;
    g_generation.store(next, std::memory_order_release);
#endif
}

}  // namespace calspan
