// Reads arbitrary bytes as games.json. A file that is accepted holds only rules that can be
// used, no two of one name or for one game, and writes back to a file that reads as the same
// configuration and writes back to itself; a refused one is named in the message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "GameRules.h"
#include "GamesFile.h"
#include "KarvoError.h"

using namespace karvo;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_gamesfile: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GamesConfig config;
    try {
        config = GamesFile::parse(bytes, QStringLiteral("games.json"));
    } catch (const KarvoError& error) {
        check(error.message().startsWith(QStringLiteral("games.json: ")), "message names no file");
        return 0;
    }
    check(!config.defaultProfile ||
              (*config.defaultProfile >= kFirstProfile && *config.defaultProfile <= kLastProfile),
          "default profile out of range");
    for (int i = 0; i < config.rules.size(); ++i) {
        const GameRule& rule = config.rules[i];
        check(ruleProblem(rule).isEmpty(), "an unusable rule was accepted");
        check(config.indexOf(rule.name) == i, "two rules of one name");
        check(sameGameProblem(config, rule, i).isEmpty(), "two rules for one game");
    }
    const QByteArray written = GamesFile::serialize(config);
    const GamesConfig reread = GamesFile::parse(written, QStringLiteral("written.json"));
    check(reread == config, "configuration changed when written");
    check(GamesFile::serialize(reread) == written, "rewrite is not stable");
    return 0;
}
