# Steps that ./run, ./test and CI share. Sourced; it sets `root` to the top of the checkout.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*"; }
fail() { printf '%s\n' "$*" >&2; exit 1; }

# Installs what packages.txt lists when this machine lacks any of it. A missing package can need
# newer versions of installed ones (a driver and its libraries come from one point release), and apt
# then gives up on "held broken packages" unless those are named too; so the whole list goes to apt,
# which upgrades what it must. A machine that has everything is left alone without asking apt.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This script needs Debian 12. Elsewhere, install what packages.txt lists and use CMake."

    local installed package wanted=() missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    wanted=($(<"$root/packages.txt"))
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    say "Installing ${missing[*]}"
    { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${wanted[@]}"; } >/dev/null ||
        fail "These packages could not be installed: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$root/build output
    shift
    [[ $preset == release ]] || folder+=-$preset

    say "Building ($preset); the first time takes a few minutes"
    if [[ ! -f $folder/build.ninja ]]; then
        output=$(cd "$root" && cmake --preset "$preset" 2>&1) ||
            fail "$output"$'\n'"The build could not be configured; the reason is above."
    fi
    ninja -C "$folder" -j "$(nproc)" "$@" || fail "The build failed; the reason is above."
}
