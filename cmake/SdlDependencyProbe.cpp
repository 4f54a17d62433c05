// SPDX-License-Identifier: GPL-3.0-or-later
// Links SDL and calls it, so that dpkg-shlibdeps, run over this program when the Debian package
// is made, names the package of the SDL the game loads at run time. Never installed.
#include <SDL.h>

int main() {
    SDL_version version;
    SDL_GetVersion(&version);
    return version.major == SDL_MAJOR_VERSION ? 0 : 1;
}
