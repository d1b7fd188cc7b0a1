#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git python3 clang-format
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libqt6opengl6-dev libqt6svg6
    qcoro-qt6-dev qtkeychain-qt6-dev
    libssl-dev libicu-dev libsimdjson-dev libstemmer-dev
    libtesseract-dev tesseract-ocr-eng tesseract-ocr-tur
    libgl-dev libvulkan-dev libxkbcommon-dev
    fonts-dejavu-core fonts-noto-color-emoji
    dbus dbus-x11 gnome-keyring
    desktop-file-utils
    nodejs
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The MCP end-to-end test drives zarvel-mcp through the official MCP client from npm, pinned by the
# lock file.
e2e="$(dirname "$0")/../tests/mcp_e2e"
if [ ! -d "$e2e/node_modules" ]; then
    if ! command -v npm >/dev/null; then
        # Debian's own nodejs package comes without npm.
        if [ "$(id -u)" -ne 0 ]; then
            echo "npm is missing: install it with: sudo apt-get install npm" >&2
            exit 1
        fi
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends npm
    fi
    (cd "$e2e" && npm ci --no-audit --no-fund)
fi
