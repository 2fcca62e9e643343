// The module's own reading of zone files, against glibc reading the same files:
// small files written here, each showing one rule of the format or one case the
// module leaves to the C library. Every zone file of the system is compared in
// the differential test (tests/cores/calspan/differential).
#include "process_zone.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "scoped_zone.h"
#include "transitions.h"

namespace {

// A zone file in the making: the 64-bit data, with an empty version-1 part
// before them (as zic -b slim writes), or the version-1 data only.
struct Tzif {
    struct Type {
        std::int32_t offset;
        bool summer;
    };
    char version = '2';
    std::vector<std::int64_t> times;
    std::vector<unsigned char> typeOf;
    std::vector<Type> types = {{0, false}};
    std::string footer = "UTC0";
    std::uint32_t leaps = 0;
    // The version-1 header's isut and isstd counts, before 64-bit data (as many
    // bytes follow its one type).
    std::uint32_t v1IsUt = 0;
    std::uint32_t v1IsStd = 0;

    std::string Bytes() const {
        std::string out;
        auto be32 = [&](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
        };
        auto header = [&](std::uint32_t timecnt, std::uint32_t typecnt, std::uint32_t charcnt, std::uint32_t leapcnt,
                          std::uint32_t isut = 0, std::uint32_t isstd = 0) {
            out += "TZif";
            out.push_back(version == '1' ? '\0' : version);
            out.append(15, '\0');
            be32(isut);
            be32(isstd);
            be32(leapcnt);
            be32(timecnt);
            be32(typecnt);
            be32(charcnt);
        };
        auto body = [&](int width) {
            for (std::int64_t t : times) {
                if (width == 8) be32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(t) >> 32));
                be32(static_cast<std::uint32_t>(t));
            }
            for (unsigned char i : typeOf) out.push_back(static_cast<char>(i));
            for (const Type& t : types) {
                be32(static_cast<std::uint32_t>(t.offset));
                out.push_back(t.summer ? 1 : 0);
                out.push_back(0);  // every type's abbreviation is "ZZZ"
            }
            out += std::string("ZZZ", 4);
            for (std::uint32_t i = 0; i < leaps; ++i) {
                if (width == 8) be32(0);
                be32(78796800 + i);
                be32(i + 1);
            }
        };
        if (version == '1') {
            header(static_cast<std::uint32_t>(times.size()), static_cast<std::uint32_t>(types.size()), 4, leaps);
            body(4);
            return out;
        }
        header(0, 1, 1, 0, v1IsUt, v1IsStd);
        be32(0);  // one type, UTC
        out.push_back(0);
        out.push_back(0);
        out.push_back(0);
        out.append(v1IsUt + v1IsStd, '\0');
        header(static_cast<std::uint32_t>(times.size()), static_cast<std::uint32_t>(types.size()), 4, leaps);
        body(8);
        out += "\n" + footer + "\n";
        return out;
    }
};

// A folder of its own for the files written here, removed at exit.
struct Folder {
    std::string path;
    std::vector<std::string> files;
    ~Folder() {
        for (const std::string& f : files) unlink(f.c_str());
        if (!path.empty()) rmdir(path.c_str());
    }
};
Folder g_folder;

std::string TempDirectory() {
    if (g_folder.path.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zonefiles.XXXXXX";
        g_folder.path = mkdtemp(&pattern[0]);
    }
    return g_folder.path;
}

std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = TempDirectory() + "/" + name;
    g_folder.files.push_back(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

calspan::ZoneOffsets* Read(const std::string& bytes) {
    return calspan::ReadZoneFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// glibc's offset east of UTC at `t` with TZ as set.
long CLibraryOffset(std::int64_t t) {
    tzset();
    const auto tt = static_cast<std::time_t>(t);
    std::tm local{};
    EXPECT_NE(localtime_r(&tt, &local), nullptr);
    return local.tm_gmtoff;
}

// Every instant listed and each one's neighbours: the module's offset from the
// file's bytes, and its local date through ProcessZone, against glibc's with TZ
// naming the file.
void ExpectSameAsCLibrary(const Tzif& zone, const std::string& name, const std::vector<std::int64_t>& instants) {
    const std::string bytes = zone.Bytes();
    calspan::ZoneOffsets* file = Read(bytes);
    ASSERT_NE(file, nullptr) << name;
    ScopedZone tz(Write(name, bytes).c_str());
    ASSERT_TRUE(calspan::ProcessZone().ReadsZoneFile());
    for (std::int64_t at : instants) {
        for (std::int64_t t : {at - 1, at, at + 1}) {
            SCOPED_TRACE(name + " at " + std::to_string(t));
            std::int32_t offset = 0;
            if (!file->At(t, &offset)) continue;  // the C library's to answer
            EXPECT_EQ(offset, CLibraryOffset(t));
        }
    }
    calspan::ZoneOffsets::Free(file);
}

std::int64_t Utc(int year, int month, int day, int hour = 0) {
    return calspan::DaysFromCivil(year, month, day) * 86400 + hour * 3600;
}

// Every day boundary of some years, and each hour around the changes of March,
// April, September, October and November.
std::vector<std::int64_t> InstantsOf(std::initializer_list<int> years) {
    std::vector<std::int64_t> out;
    for (int year : years) {
        for (int day = 0; day < 366; ++day) out.push_back(Utc(year, 1, 1) + day * 86400LL);
        for (int month : {3, 4, 9, 10, 11}) {
            for (int hour = 0; hour < 31 * 24; ++hour) out.push_back(Utc(year, month, 1, 0) + hour * 3600LL);
        }
    }
    return out;
}

TEST(ZoneFile, TransitionsAndTheTypeBeforeTheFirst) {
    // The first type is summer time: before the first transition glibc takes the
    // first type that is not.
    Tzif zone;
    zone.types = {{10800, true}, {7200, false}, {3600, false}};
    zone.times = {Utc(1980, 4, 1), Utc(1980, 9, 28), Utc(1990, 1, 1)};
    zone.typeOf = {0, 1, 2};
    zone.footer = "<+01>-1";
    ExpectSameAsCLibrary(zone, "first", {Utc(1970, 1, 1), Utc(1980, 4, 1), Utc(1980, 9, 28), Utc(1990, 1, 1), Utc(2040, 6, 1)});
    // No transitions at all: the same choice for every instant.
    Tzif none;
    none.types = {{3600, true}, {-7200, false}};
    none.footer = "<-02>2";
    ExpectSameAsCLibrary(none, "none", {Utc(1800, 1, 1), 0, Utc(2100, 1, 1)});
}

TEST(ZoneFile, RulesPastTheLastTransition) {
    struct Rule {
        const char* name;
        const char* footer;
    };
    // The tz database's forms: northern and southern summer time, summer time
    // behind standard time (Dublin), changes at negative hours and after 24:00,
    // Julian days with and without February 29, and a fixed offset.
    const Rule kRules[] = {
        {"athens", "EET-2EEST,M3.5.0/3,M10.5.0/4"},
        {"new_york", "EST5EDT,M3.2.0,M11.1.0"},
        {"santiago", "<-04>4<-03>,M9.1.6/24,M4.1.6/24"},
        {"dublin", "IST-1GMT0,M10.5.0,M3.5.0/1"},
        {"nuuk", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0"},
        {"jerusalem", "IST-2IDT,M3.4.4/26,M10.5.0"},
        {"lord_howe", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"},
        {"julian", "AAA-1BBB,J60/1:30,J300/1:30:15"},
        {"zero_based", "AAA3BBB2,59,300/-3"},
        {"fixed", "<+0545>-5:45"},
    };
    for (const Rule& rule : kRules) {
        Tzif zone;
        zone.types = {{0, false}};
        zone.times = {Utc(2007, 1, 1)};
        zone.typeOf = {0};
        zone.footer = rule.footer;
        ExpectSameAsCLibrary(zone, rule.name, InstantsOf({2008, 2024, 2038, 2100, 2106}));
        // Past the years worked out when the file is read, the rule is worked out
        // at the call.
        ExpectSameAsCLibrary(zone, rule.name, InstantsOf({2107, 2108, 2400, 9999}));
    }
}

TEST(ZoneFile, FilesLeftToTheCLibrary) {
    Tzif good;
    good.times = {Utc(2000, 1, 1)};
    good.typeOf = {0};
    const std::string bytes = good.Bytes();
    calspan::ZoneOffsets* file = Read(bytes);
    ASSERT_NE(file, nullptr);
    calspan::ZoneOffsets::Free(file);
    Tzif fullCounts = good;  // as many flags as types: glibc reads it
    fullCounts.v1IsUt = 1;
    fullCounts.v1IsStd = 1;
    file = Read(fullCounts.Bytes());
    ASSERT_NE(file, nullptr);
    calspan::ZoneOffsets::Free(file);

    Tzif v1 = good;
    v1.version = '1';
    Tzif leaps = good;
    leaps.leaps = 2;
    Tzif noRule = good;
    noRule.footer = "";
    Tzif defaultRules = good;
    defaultRules.footer = "EET-2EEST";  // its changes from another file
    Tzif loose = good;
    loose.footer = "EET-2EEST,M3.5.0/3,M10.5.0/4 ";
    Tzif badType = good;
    badType.typeOf = {5};
    Tzif overIsUt = good;  // counts glibc refuses in the version-1 header, which it reads first
    overIsUt.v1IsUt = 2;
    Tzif overIsStd = good;
    overIsStd.v1IsStd = 2;
    Tzif unordered = good;
    unordered.times = {Utc(2000, 1, 1), Utc(1999, 1, 1)};
    unordered.typeOf = {0, 0};
    const struct {
        const char* what;
        std::string bytes;
    } kFiles[] = {
        {"version 1", v1.Bytes()},
        {"leap seconds", leaps.Bytes()},
        {"no rule", noRule.Bytes()},
        {"a rule without its changes", defaultRules.Bytes()},
        {"a rule with a trailing space", loose.Bytes()},
        {"a type beyond the types", badType.Bytes()},
        {"transitions out of order", unordered.Bytes()},
        {"more isut flags than types before the 64-bit data", overIsUt.Bytes()},
        {"more isstd flags than types before the 64-bit data", overIsStd.Bytes()},
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"more after the rule", bytes + "x"},
        {"not a zone file", "EET-2EEST,M3.5.0/3,M10.5.0/4\n"},
        {"empty", ""},
    };
    for (const auto& f : kFiles) {
        EXPECT_EQ(Read(f.bytes), nullptr) << f.what;
    }
}

TEST(ZoneFile, InstantsLeftToTheCLibrary) {
    // glibc works out a rule's changes from January 1st, 1970 for any year
    // before 1971 (and in int arithmetic for any year): those instants are its.
    Tzif zone;
    zone.times = {Utc(1960, 1, 1)};
    zone.typeOf = {0};
    zone.footer = "EET-2EEST,M3.5.0/3,M10.5.0/4";
    calspan::ZoneOffsets* file = Read(zone.Bytes());
    ASSERT_NE(file, nullptr);
    std::int32_t offset = 0;
    EXPECT_FALSE(file->At(Utc(1965, 7, 1), &offset));
    EXPECT_TRUE(file->At(Utc(1971, 7, 1), &offset));
    EXPECT_EQ(offset, 3 * 3600);
    EXPECT_FALSE(file->At(Utc(1000001, 7, 1), &offset));
    calspan::ZoneOffsets::Free(file);
}

// Which TZ values the module reads a file for, and that the C library answers
// the rest: every local date the same either way.
TEST(ProcessZoneSource, TheFormsOfTz) {
    Tzif v1;
    v1.version = '1';
    const std::string v1Path = Write("v1", v1.Bytes());
    const std::string emptyPath = Write("empty", "");
    const struct {
        const char* tz;
        bool readsFile;
    } kForms[] = {
        {"Europe/Athens", true},
        {":Europe/Athens", true},
        {"/usr/share/zoneinfo/Europe/Athens", true},
        {":/usr/share/zoneinfo/Europe/Athens", true},
        {"EET-2EEST,M3.5.0/3,M10.5.0/4", false},
        {"", false},
        {":", false},
        {"right/Europe/Athens", false},
        {"Europe/Nowhere", false},
        {"/usr/share/zoneinfo", false},
        {v1Path.c_str(), false},
        {emptyPath.c_str(), false},
    };
    for (const auto& form : kForms) {
        ScopedZone tz(form.tz);
        SCOPED_TRACE(form.tz);
        const calspan::ProcessZone zone;
        EXPECT_EQ(zone.ReadsZoneFile(), form.readsFile);
        for (std::int64_t t = Utc(1990, 1, 1, 23); t < Utc(2060, 1, 1); t += 86400 * 97 + 3600) {
            calspan::CivilDate date{};
            ASSERT_TRUE(zone.LocalDate(t, &date));
            const auto tt = static_cast<std::time_t>(t);
            std::tm want{};
            tzset();
            ASSERT_NE(localtime_r(&tt, &want), nullptr);
            ASSERT_EQ(date.day, want.tm_mday) << t;
            std::int64_t day = 0;
            ASSERT_TRUE(zone.LocalDay(t, &day));
            ASSERT_EQ(day, calspan::DaysFromCivil(date.year, date.month, date.day)) << t;
        }
    }
}

TEST(ProcessZoneSource, ANameUnderTzdir) {
    Tzif zone;
    zone.types = {{-3 * 3600, false}};
    zone.footer = "<-03>3";
    Write("Minus3", zone.Bytes());
    const char* old = std::getenv("TZDIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("TZDIR", TempDirectory().c_str(), 1);
    {
        ScopedZone tz("Minus3");
        const calspan::ProcessZone process;
        EXPECT_TRUE(process.ReadsZoneFile());
        calspan::CivilDate date{};
        ASSERT_TRUE(process.LocalDate(Utc(2020, 6, 1, 2), &date));
        EXPECT_EQ(date.day, 31);  // 23:00 on May 31st
    }
    if (old != nullptr) {
        setenv("TZDIR", saved.c_str(), 1);
    } else {
        unsetenv("TZDIR");
    }
}

TEST(ProcessZoneSource, AChangedTzIsSeenAtTheNextCall) {
    const std::int64_t t = Utc(2050, 7, 1, 22);  // 01:00 on July 2nd in Athens, summer time
    ScopedZone tz("UTC");
    calspan::CivilDate date{};
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    EXPECT_EQ(date.day, 1);
    ScopedZone::Set("Europe/Athens");
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    EXPECT_EQ(date.day, 2);
    ScopedZone::Set("UTC");
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    EXPECT_EQ(date.day, 1);
}

// TZ is looked up again after every kind of change of the environment: TZ
// set anew, replaced in its slot, moved down when a variable before it goes,
// added where it was missing, in the slot of a variable that went.
TEST(ProcessZoneSource, EveryChangeOfTheEnvironmentIsSeen) {
    const std::int64_t t = Utc(2050, 7, 1, 22);  // July 2nd in Athens, July 1st in UTC
    const auto day = [t] {
        calspan::CivilDate date{};
        EXPECT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
        return date.day;
    };
    ScopedZone tz("UTC");
    EXPECT_EQ(day(), 1);
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) {
        names.push_back("CALSPAN_TEST_VARIABLE_" + std::to_string(i));
        setenv(names.back().c_str(), "1", 1);
    }
    unsetenv("TZ");
    setenv("TZ", "Europe/Athens", 1);  // the last of 50 and more
    EXPECT_EQ(day(), 2);
    unsetenv(names[0].c_str());  // TZ moves down a slot
    EXPECT_EQ(day(), 2);
    static char utc[] = "TZ=UTC";
    putenv(utc);  // replaced in its slot
    EXPECT_EQ(day(), 1);
    unsetenv("TZ");
    day();  // TZ missing: the system's zone
    setenv("TZ", "Europe/Athens", 1);  // added at the end
    EXPECT_EQ(day(), 2);
    unsetenv("TZ");
    day();
    unsetenv(names[1].c_str());
    setenv("TZ", "Europe/Athens", 1);  // where the last variable was
    EXPECT_EQ(day(), 2);
    for (const std::string& name : names) unsetenv(name.c_str());
}

// A file rewritten in place, with its size and modification time kept (as
// cp -p, tar and rsync -t leave it), is read again when TZ next changes to it,
// as glibc reads it again.
TEST(ProcessZoneSource, AFileChangedInPlaceIsReadAgain) {
    Tzif east;
    east.types = {{3 * 3600, false}};
    east.footer = "<+03>-3";
    Tzif west = east;
    west.types = {{-3 * 3600, false}};
    west.footer = "<-03>+3";
    ASSERT_EQ(east.Bytes().size(), west.Bytes().size());
    const std::string path = Write("changing", east.Bytes());
    const std::int64_t t = Utc(2020, 6, 1, 22);  // 01:00 on June 2nd at +03, 19:00 on June 1st at -03
    calspan::CivilDate date{};
    ScopedZone tz(path.c_str());
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    EXPECT_EQ(date.day, 2);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    Write("changing", west.Bytes());
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ScopedZone::Set("UTC");
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    ScopedZone::Set(path.c_str());
    ASSERT_TRUE(calspan::ProcessZone().LocalDate(t, &date));
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(CLibraryOffset(t), -3 * 3600);
}

// The files kept stay within their bound: a path whose file keeps changing
// keeps one entry, and files too many for the bound go to the C library once
// the others are in use, with every answer still glibc's.
TEST(ProcessZoneSource, KeptFilesStayWithinTheirBound) {
    Tzif zone;
    zone.types = {{3600, false}, {7200, true}};
    for (int i = 0; i < 60000; ++i) {
        zone.times.push_back(-2208988800LL + i * 604800LL);
        zone.typeOf.push_back(static_cast<unsigned char>(i % 2));
    }
    zone.footer = "<+01>-1";
    std::vector<std::string> paths;
    for (int i = 0; i < 24; ++i) {
        zone.types[0].offset = 3600 + 60 * i;  // each file its own
        paths.push_back(Write("big" + std::to_string(i), zone.Bytes()));
    }
    const std::int64_t t = -2208988800LL + 1000 * 604800LL + 100;
    for (const std::string& path : paths) {
        ScopedZone tz(path.c_str());
        calspan::ProcessZone process;
        calspan::CivilDate date{};
        ASSERT_TRUE(process.LocalDate(t, &date));
        const std::int64_t local = t + CLibraryOffset(t);
        calspan::CivilDate want{};
        ASSERT_TRUE(civil::DateOfLocalSeconds(local, &want));
        EXPECT_EQ(date.month * 100 + date.day, want.month * 100 + want.day) << path;
        EXPECT_LE(calspan::KeptZoneFileBytes(), calspan::kMaxKeptZoneBytes);
    }
    Tzif small;
    small.footer = "<+02>-2";
    small.types = {{7200, false}};
    const std::string path = Write("rewritten", small.Bytes());
    ScopedZone tz(path.c_str());
    ASSERT_TRUE(calspan::ProcessZone().ReadsZoneFile());
    std::size_t kept = 0;
    for (int i = 0; i < 300; ++i) {
        if (i == 1) kept = calspan::KeptZoneFileBytes();  // with UTC's file kept too
        small.types[0].offset = 7200 + i;
        Write("rewritten", small.Bytes());
        ScopedZone::Set("UTC");
        calspan::ProcessZone();
        ScopedZone::Set(path.c_str());
        const calspan::ProcessZone process;
        ASSERT_TRUE(process.ReadsZoneFile());
        calspan::CivilDate date{};
        ASSERT_TRUE(process.LocalDate(Utc(2020, 1, 1) - 7200 - i, &date));
        EXPECT_EQ(date.day, 1) << i;
    }
    EXPECT_LE(calspan::KeptZoneFileBytes(), kept);
}

// Transitions at the ends of the 64-bit range: no difference of two of them,
// nor of an instant and the first, may overflow.
TEST(Transitions, TimesAtTheEndsOfTheRange) {
    constexpr std::int64_t kMax = INT64_MAX;
    const struct {
        std::vector<std::int64_t> times;
        std::vector<std::int64_t> instants;
        std::vector<std::int32_t> want;
    } kCases[] = {
        {{-2208988800, kMax}, {-2208988800, 0, kMax - 1}, {1, 1, 1}},
        {{kMax - 10, kMax}, {kMax - 10, kMax - 1}, {1, 1}},
        {{INT64_MIN, -2208988800, kMax}, {INT64_MIN, -2208988801, -2208988800, kMax - 1}, {1, 1, 2, 2}},
    };
    for (const auto& c : kCases) {
        std::vector<std::int32_t> offsets;
        for (std::size_t i = 0; i < c.times.size(); ++i) offsets.push_back(static_cast<std::int32_t>(i + 1));
        calspan::Transitions* table = calspan::Transitions::Make(c.times.data(), offsets.data(), c.times.size());
        ASSERT_NE(table, nullptr);
        for (std::size_t i = 0; i < c.instants.size(); ++i) EXPECT_EQ(table->Between(c.instants[i]), c.want[i]) << c.instants[i];
        calspan::Transitions::Free(table);
    }
}

}  // namespace
