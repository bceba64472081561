/*
 * Checks the save cipher against the openssl command in both directions, then its refusals, and
 * the MD5 digest against a known value.
 */
#include "platform/crypto.h"

#include "persistence/simpler_aes.h"
#include "platform/installation.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using CipherTest = RuntimeTest;

std::string OutputOf(const std::string& command) {
    // The pipe is closed with pclose on leaving, which also waits for the command to end.
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output(4096, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(CipherTest, AgreesWithTheOpensslCommand) {
    const AesCipher& cipher = Installation::Current().cipher;
    const std::filesystem::path file = home.Path() / "plain";
    // Empty, exactly one block, several bytes to a character, and many blocks: the lengths at
    // which padding differs.
    for (const std::string& text : {std::string(), std::string("sixteen bytes ok"),
                                    std::string("Größe 4×4 🛻"), std::string(500, 'x')}) {
        ASSERT_TRUE(Files::Write(file, text));
        const std::string expected = OutputOf(
            fmt::format("openssl enc -aes-256-cbc -base64 -A -K {:02x} -iv {:02x} -in '{}'",
                        fmt::join(cipher.key, ""), fmt::join(cipher.vector, ""), file.string()));
        EXPECT_EQ(SimplerAES::Encrypt(text), expected);
        EXPECT_EQ(SimplerAES::Decrypt(expected), text);
    }
}

TEST_F(CipherTest, RefusesWhatItDidNotWrite) {
    // Sixteen bytes fill one block, so a second one holds only padding. Keeping the first 16 bytes
    // below leaves whole blocks that end in no valid padding.
    const std::string unpadded = Installation::Current().cipher.Encrypt("sixteen bytes ok");
    for (const std::string& text :
         {std::string(), std::string("not base64!"), std::string("QQ=A"),
          ToBase64("fifteen bytes!!"), ToBase64(unpadded.substr(0, 16))}) {
        EXPECT_EQ(SimplerAES::Decrypt(text), std::nullopt) << text;
    }
    // A byte that is not UTF-8 comes back as the replacement character.
    EXPECT_EQ(SimplerAES::Decrypt(SimplerAES::Encrypt("a\xFFz")), "a\uFFFDz");
}

TEST(Digest, MatchesThePublishedExample) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace quib
