#pragma once
// The program's settings as one value: what the main window starts with and the background mode, with
// the rules for reading and storing them. Every rule reads and writes the settings in the order the
// program has always used, so that a copy of the old program reading the same settings sees the same.
#include <cstdint>
#include <string>

namespace zv {

class RegistryBackend;
class SettingsStore;

// The main window's background. Stored as "Gradient" and "Solid": 0 and 0 the picture, 1 and 0 the
// gradient, 0 and 1 plain blue. Both on cannot be chosen; only an edited file holds it.
enum class Background { Picture, Gradient, Solid };

// "Gradient" and "Solid" as stored, 0 when missing.
struct StoredBackground {
    std::int32_t gradient = 0;
    std::int32_t solid = 0;

    // Both on: the settings dialog repairs it.
    bool inconsistent() const { return gradient != 0 && solid != 0; }
    // Both on paints plain blue, the plain colour being drawn over the gradient.
    Background mode() const;
};

struct AppSettings {
    bool rememberPlacement = false;
    Background background = Background::Picture;
    std::string installFolder; // Windows-1250; "žádný údaj" when the installation left none

    // The program's key, created when missing.
    static SettingsStore open(RegistryBackend &registry);

    // The start-up's reading. A missing value, or a marker that stands for one, is stored as 0; a
    // stored "Solid" or "Gradient" is stored again as 1 or 0; "Uložitokno" is read under both of its
    // spellings, which name one value.
    static AppSettings readAtStartUp(SettingsStore &store);

    static StoredBackground readBackground(SettingsStore &store);
    // The value that is turned on first, then the other one; for the picture "Solid" first.
    static void writeBackground(SettingsStore &store, Background mode);
    // What both on becomes: both 0, the picture.
    static void repairBackground(SettingsStore &store) { writeBackground(store, Background::Picture); }

    // "Max": whether the main window starts maximised, 0 when missing.
    static bool readMaximised(SettingsStore &store);
    static void writeMaximised(SettingsStore &store, bool maximised);
    // The paint reads "Max" and stores it back as read.
    static bool readMaximisedAtPaint(SettingsStore &store);

    static void writeRememberPlacement(SettingsStore &store, bool remember);
};

} // namespace zv
