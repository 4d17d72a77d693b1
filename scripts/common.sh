# Shared by the scripts beside it; sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
    libsodium-dev qtkeychain-qt6-dev fonts-roboto-unhinted fonts-nanum libgtest-dev libgmock-dev
)
run_packages=(
    qt6-qpa-plugins libgl1-mesa-dri qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
    qml6-module-qtmultimedia gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    nginx-light libnginx-mod-rtmp ffmpeg
)
test_packages=(xvfb xauth pulseaudio pulseaudio-utils dbus gnome-keyring)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere install the packages of scripts/common.sh and use CMake."
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        sudo true 2>/dev/null || fail "no right to install packages; ask an administrator to run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_dir() {
    if [[ $1 == dev ]]; then echo "$root/build"; else echo "$root/build/$1"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $(build_dir "$preset")/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$(build_dir "$preset")" ${1:+--target "$@"}
}
