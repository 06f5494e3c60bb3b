// Reads arbitrary bytes as a profile file and as a device backup. A file that is accepted must
// write back to a file that reads as the same records (compared byte by byte in their wire form,
// so that NaN floats compare too), and that second file must write back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ProfileFile.h"
#include "Records.h"

using namespace karvo;
using namespace karvo::files;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_profilefile: %s\n", what);
        std::abort();
    }
}

bool sameWire(const ProfileSettings& a, const ProfileSettings& b) {
    return encode(a.wheelBase) == encode(b.wheelBase) &&
           encode(a.userEffect) == encode(b.userEffect);
}

void profile(const QByteArray& bytes) {
    ProfileDocument document;
    try {
        document = parseProfile(bytes, QStringLiteral("fuzz.json"));
    } catch (const ProfileFileError& error) {
        check(error.message().startsWith(QStringLiteral("fuzz.json: ")), "message names no file");
        return;
    }
    const QByteArray written = profileToJson(document);
    const ProfileDocument reread = parseProfile(written, QStringLiteral("written.json"));
    check(sameWire(reread.settings, document.settings), "profile records changed");
    check(reread.name == document.name && reread.firmware == document.firmware,
          "profile text fields changed");
    check(profileToJson(reread) == written, "profile rewrite is not stable");
}

void backup(const QByteArray& bytes) {
    BackupDocument document;
    try {
        document = parseBackup(bytes, QStringLiteral("fuzz.json"));
    } catch (const ProfileFileError& error) {
        check(error.message().startsWith(QStringLiteral("fuzz.json: ")), "message names no file");
        return;
    }
    const QByteArray written = backupToJson(document);
    const BackupDocument reread = parseBackup(written, QStringLiteral("written.json"));
    for (std::size_t i = 0; i < document.profiles.size(); ++i)
        check(sameWire(reread.profiles[i], document.profiles[i]), "backup profile changed");
    check(encode(reread.hardware.motor) == encode(document.hardware.motor) &&
              encode(reread.hardware.joystick) == encode(document.hardware.joystick),
          "backup hardware changed");
    check(backupToJson(reread) == written, "backup rewrite is not stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    profile(bytes);
    backup(bytes);
    return 0;
}
