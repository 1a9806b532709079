#include "support/PtyFixture.h"

#include <termios.h>

namespace testsupport {

void makeLineRaw(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
}

} // namespace testsupport
