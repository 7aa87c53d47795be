// HOME from the user database (getpwuid) when the environment has none.
#include "HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zorva::qt {

void TakeHomeFromUserDatabase() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return;
    const passwd* user = getpwuid(getuid());
    if (user == nullptr || user->pw_dir == nullptr || *user->pw_dir == '\0') return;
    setenv("HOME", user->pw_dir, 1);
}

}  // namespace zorva::qt
