#pragma once
// The session of the remote link. Opening makes a token of 16 random bytes
// (getrandom) as 32 lower-case hexadecimal characters; the PC receives it
// and proves every later session-bound request with the session proof: the
// hexadecimal MD5 of the token's 32 characters followed by the 4 bytes of
// the proof constant, least significant first. The proof is compared in
// constant time. A proof constant of 0 means that none was configured: no
// session opens then.
//
// Used by the RPC thread only; no lock.

#include <cstdint>
#include <string>

namespace qdhesk3 {

class HeskSession
{
public:
    static constexpr std::uint32_t kNoProofConstant = 0;

    explicit HeskSession(std::uint32_t proofConstant) : m_proofConstant(proofConstant) {}

    bool isOpen() const { return !m_token.empty(); }
    bool hasProofConstant() const { return m_proofConstant != kNoProofConstant; }

    // A new token; false (nothing changes) when a session is open, no proof
    // constant is configured or no random bytes could be had.
    bool open();
    void close() { m_token.clear(); }

    const std::string& token() const { return m_token; }
    // The proof of the open session; empty without one.
    std::string proof() const;
    // True when a session is open and the bytes are its proof.
    bool check(const std::string& proofBytes) const;

    // The proof of any token under a constant.
    static std::string proofOf(const std::string& token, std::uint32_t proofConstant);
    // At most the first 4 characters of a secret, for log lines.
    static std::string logForm(const std::string& secret);

private:
    std::uint32_t m_proofConstant;
    std::string m_token;
};

} // namespace qdhesk3
