# Shared by ./run, ./test and ./bench, which set `root` to the project's folder.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Progress goes to standard error, leaving standard output to the program that follows.
build() {
    local preset=$1
    shift
    install_packages
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}
