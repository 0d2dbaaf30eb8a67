#include "app/app_settings.h"

#include "app/settings_store.h"

namespace zv {

namespace {

// Defaults that tell a missing value apart from a stored one.
constexpr std::int32_t RememberMissing = 10;
constexpr std::int32_t RememberMissingAgain = 100;
constexpr std::int32_t SolidMissing = 10000;
constexpr std::int32_t GradientMissing = 20000;

// A flag read at start-up: a missing one is stored as 0, a stored one again as 1 for 1 and 0 for
// anything else. True for a stored 1.
bool startUpFlag(SettingsStore &store, std::string_view name, std::int32_t missing)
{
    const std::int32_t stored = store.readInteger(name, missing);
    if (stored == missing) {
        store.writeInteger(name, 0);
        return false;
    }
    store.writeInteger(name, stored == 1 ? 1 : 0);
    return stored == 1;
}

} // namespace

Background StoredBackground::mode() const
{
    if (solid != 0) return Background::Solid;
    return gradient != 0 ? Background::Gradient : Background::Picture;
}

SettingsStore AppSettings::open(RegistryBackend &registry)
{
    SettingsStore store(registry);
    store.openKey(settings::KeyPath, true);
    return store;
}

AppSettings AppSettings::readAtStartUp(SettingsStore &store)
{
    AppSettings s;
    if (store.readInteger(settings::rememberPlacementName(), RememberMissing) == RememberMissing)
        store.writeInteger(settings::rememberPlacementName(), 0);

    StoredBackground flags;
    flags.solid = startUpFlag(store, settings::SolidName, SolidMissing) ? 1 : 0;
    flags.gradient = startUpFlag(store, settings::GradientName, GradientMissing) ? 1 : 0;
    s.background = flags.mode();

    s.installFolder = store.readText(settings::installFolderName(), settings::noInstallFolderText());

    // The same value under both spellings; a 100 that passed the first read is taken for missing now.
    if (store.readInteger(settings::rememberPlacementName(), RememberMissingAgain) == RememberMissingAgain)
        store.writeInteger(settings::rememberPlacementName(), 0);
    s.rememberPlacement = store.readInteger(settings::rememberPlacementReadName(), 0) != 0;
    return s;
}

StoredBackground AppSettings::readBackground(SettingsStore &store)
{
    StoredBackground b;
    b.gradient = store.readInteger(settings::GradientName, 0);
    b.solid = store.readInteger(settings::SolidName, 0);
    return b;
}

void AppSettings::writeBackground(SettingsStore &store, Background mode)
{
    switch (mode) {
    case Background::Gradient:
        store.writeInteger(settings::GradientName, 1);
        store.writeInteger(settings::SolidName, 0);
        break;
    case Background::Solid:
        store.writeInteger(settings::SolidName, 1);
        store.writeInteger(settings::GradientName, 0);
        break;
    case Background::Picture:
        store.writeInteger(settings::SolidName, 0);
        store.writeInteger(settings::GradientName, 0);
        break;
    }
}

bool AppSettings::readMaximised(SettingsStore &store)
{
    return store.readInteger(settings::MaximisedName, 0) != 0;
}

void AppSettings::writeMaximised(SettingsStore &store, bool maximised)
{
    store.writeInteger(settings::MaximisedName, maximised ? 1 : 0);
}

bool AppSettings::readMaximisedAtPaint(SettingsStore &store)
{
    const std::int32_t stored = store.readInteger(settings::MaximisedName, 0);
    store.writeInteger(settings::MaximisedName, stored);
    return stored != 0;
}

void AppSettings::writeRememberPlacement(SettingsStore &store, bool remember)
{
    store.writeInteger(settings::rememberPlacementName(), remember ? 1 : 0);
}

} // namespace zv
