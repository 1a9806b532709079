#include "qdhesk3/HeskSession.h"

#include "core/md5.h"

#include <cerrno>
#include <sys/random.h>

namespace qdhesk3 {

namespace {

bool randomBytes(unsigned char* buffer, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::getrandom(buffer + done, n - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

bool HeskSession::open()
{
    if (isOpen() || !hasProofConstant())
        return false;
    unsigned char bytes[16];
    if (!randomBytes(bytes, sizeof bytes))
        return false;
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    token.reserve(2 * sizeof bytes);
    for (unsigned char b : bytes) {
        token.push_back(kHex[b >> 4]);
        token.push_back(kHex[b & 0x0F]);
    }
    m_token = token;
    return true;
}

std::string HeskSession::proof() const
{
    return isOpen() ? proofOf(m_token, m_proofConstant) : std::string();
}

bool HeskSession::check(const std::string& proofBytes) const
{
    if (!isOpen())
        return false;
    const std::string expected = proof();
    if (proofBytes.size() != expected.size())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        diff |= static_cast<unsigned char>(proofBytes[i] ^ expected[i]);
    return diff == 0;
}

std::string HeskSession::proofOf(const std::string& token, std::uint32_t proofConstant)
{
    const unsigned char constant[4] = {static_cast<unsigned char>(proofConstant & 0xFF),
                                       static_cast<unsigned char>((proofConstant >> 8) & 0xFF),
                                       static_cast<unsigned char>((proofConstant >> 16) & 0xFF),
                                       static_cast<unsigned char>(proofConstant >> 24)};
    core::md5 digest;
    digest.update(token);
    digest.update(constant, sizeof constant);
    digest.finalize();
    return digest.hexdigest();
}

std::string HeskSession::logForm(const std::string& secret)
{
    std::string shown;
    for (std::size_t i = 0; i < secret.size() && i < 4; ++i) {
        const unsigned char c = static_cast<unsigned char>(secret[i]);
        shown.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    if (secret.size() > 4)
        shown += "...";
    return shown;
}

} // namespace qdhesk3
