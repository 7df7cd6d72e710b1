#!/bin/sh
# Installs every Debian 12 package the project builds, tests and runs with. Idempotent.
set -eu

PACOTES="build-essential cmake pkg-config git python3
qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libgl-dev
libssl-dev libzip-dev zipcmp zipmerge ziptool libarchive-dev libunarr-dev zlib1g-dev
libcurl4-openssl-dev libsdl2-dev libsdl2-mixer-dev espeak-ng
libgtest-dev libgmock-dev googletest
wportuguese wbrazilian wamerican hunspell hunspell-pt-pt hunspell-pt-br libhunspell-dev
clang-format clang libclang-rt-14-dev
xvfb x11-apps imagemagick"

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

em_falta=""
for p in $PACOTES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || em_falta="$em_falta $p"
done

if [ -n "$em_falta" ]; then
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $em_falta
fi
