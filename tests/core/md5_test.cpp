#include "core/md5.h"

#include <gtest/gtest.h>

#include <string>

TEST(Md5, KnownDigests)
{
    struct Case
    {
        std::string input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"}, // padding fits the block
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"}, // padding needs a second block
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
    };
    for (const Case& c : cases) {
        core::md5 whole;
        whole.update(c.input);
        whole.finalize();
        EXPECT_EQ(whole.hexdigest(), c.hex) << c.input;

        core::md5 pieces; // the same bytes fed in uneven pieces
        for (std::size_t i = 0; i < c.input.size(); i += 7)
            pieces.update(c.input.data() + i, std::min<std::size_t>(7, c.input.size() - i));
        pieces.finalize();
        EXPECT_EQ(pieces.hexdigest(), c.hex) << c.input;
    }
}

TEST(Md5, FinalisedContextIsFrozen)
{
    core::md5 m;
    EXPECT_EQ(m.hexdigest(), "");
    EXPECT_EQ(m.digest().size(), 0u);
    m.update("abc");
    m.finalize();
    const std::string first = m.hexdigest();
    m.update("more");
    m.finalize();
    EXPECT_EQ(m.hexdigest(), first);

    const core::bytebuffer d = m.digest();
    ASSERT_EQ(d.size(), 16u);
    EXPECT_EQ(d.capacity(), 992u);
    EXPECT_EQ(d.data()[0], 0x90);
    EXPECT_EQ(d.data()[15], 0x72);

    m.reset();
    m.finalize();
    EXPECT_EQ(m.hexdigest(), "d41d8cd98f00b204e9800998ecf8427e");
}
