// Appends arbitrary text to a log file with arbitrary earlier content and checks that the earlier
// content is kept: unchanged, or converted from Windows-1252 to UTF-8 under a byte-order mark.
//
// Input: [earlier content, FuzzedDataProvider string] [text bytes] [mode byte, taken from the end]
// mode bit 0: the file exists beforehand; bit 1: the text bytes are UTF-16 code units (lone
// surrogates included) rather than UTF-8.

#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AppendLogText.h"
#include "KarvoError.h"
#include "Windows1252.h"

namespace {

// The UTF-8 byte-order mark: earlier content that starts with it takes appended text as UTF-8, and
// converted content is written under it.
const QByteArray kBom("\xEF\xBB\xBF");

// Aborting makes libFuzzer record the input as a crash, with the message on stderr.
void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_appendlog: %s\n", what);
        std::abort();
    }
}

// One private folder per fuzzing process, removed when it ends.
class Workspace {
public:
    Workspace() {
        // mkdtemp replaces the Xs in place, so pattern afterwards holds the path of the folder it
        // created.
        char pattern[] = "/tmp/karvo-fuzz-appendlog-XXXXXX";
        check(::mkdtemp(pattern) != nullptr, "cannot create a temporary folder");
        folder_ = pattern;
        file_ = folder_ + "/fuzz.log";
    }
    // Runs at process exit, since the only instance is a function-local static.
    ~Workspace() {
        ::unlink(file_.c_str());
        ::rmdir(folder_.c_str());
    }
    const std::string& file() const { return file_; }

private:
    std::string folder_;
    std::string file_;
};

void writeFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot create the earlier file");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
          "cannot write the earlier file");
    ::close(fd);
}

QByteArray readFile(const std::string& path) {
    QByteArray bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "log file missing after the append");
    char buffer[4096];
    ssize_t n = 0;
    // Stops at end of file (0) and on a read error (-1) alike.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    // Iterates UTF-16 code units, so each half of a surrogate pair and each lone surrogate becomes
    // two bytes; U+00E9 gives E9 00 little-endian and 00 E9 big-endian.
    for (const QChar unit : text) {
        const auto low = static_cast<char>(unit.unicode() & 0xFF);
        const auto high = static_cast<char>(unit.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

bool isAscii(const QString& text) {
    for (const QChar unit : text) {
        if (unit.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace workspace;
    FuzzedDataProvider provider(data, size);
    // FuzzedDataProvider takes integers from the end of the data, so the mode byte is the input's
    // last byte while the strings come from its start.
    const auto mode = provider.ConsumeIntegral<std::uint8_t>();
    const bool fileExists = (mode & 1) != 0;
    // Capped at 64 KiB so that one run's file stays small.
    const std::string earlierBytes = provider.ConsumeRandomLengthString(1 << 16);
    const std::string textBytes = provider.ConsumeRemainingBytesAsString();

    QString text;
    if ((mode & 2) != 0) {
        // Bytes are paired little-endian and an odd final byte is dropped; 3D D8 gives 0xD83D, a
        // lone high surrogate.
        for (std::size_t i = 0; i + 1 < textBytes.size(); i += 2) {
            text.append(
                QChar(static_cast<char16_t>(static_cast<std::uint8_t>(textBytes[i]) |
                                            (static_cast<std::uint8_t>(textBytes[i + 1]) << 8))));
        }
    } else {
        text = QString::fromUtf8(textBytes.data(), static_cast<qsizetype>(textBytes.size()));
    }

    ::unlink(workspace.file().c_str());
    // The file was just unlinked, so when bit 0 is clear the append starts with no file and the
    // earlier content is empty.
    const QByteArray earlier = fileExists ? QByteArray::fromStdString(earlierBytes) : QByteArray();
    if (fileExists) {
        writeFile(workspace.file(), earlierBytes);
    }

    // Any KarvoError from the append is itself a finding, so it aborts just like a failed check.
    try {
        karvo::AppendLogText(QString::fromStdString(workspace.file()), text);
    } catch (const karvo::KarvoError& error) {
        std::fprintf(stderr, "fuzz_appendlog: %s\n", error.what());
        std::abort();
    }

    QByteArray expected;
    // A byte-order mark decides the encoding: UTF-8, then UTF-16 little-endian (FF FE), then
    // big-endian (FE FF); the text is appended in that encoding and the earlier bytes stay as they
    // are.
    if (earlier.startsWith(kBom)) {
        expected = earlier + text.toUtf8();
    } else if (earlier.startsWith("\xFF\xFE")) {
        expected = earlier + utf16(text, true);
    } else if (earlier.startsWith("\xFE\xFF")) {
        expected = earlier + utf16(text, false);
    } else if (isAscii(text)) {
        expected = earlier + text.toLatin1();
    } else {
        // Otherwise the earlier bytes are read as Windows-1252 and rewritten as UTF-8 under a
        // mark: earlier 63 61 66 E9 plus the text ü gives EF BB BF 63 61 66 C3 A9 C3 BC. A missing
        // file with non-ASCII text also lands here, giving just the mark and the text.
        expected = kBom + karvo::fromWindows1252(earlier).toUtf8() + text.toUtf8();
    }
    check(readFile(workspace.file()) == expected, "earlier content or appended text is wrong");
    return 0;
}
