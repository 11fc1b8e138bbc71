/*
 * Turns alignment names into enum values, matching case exactly; an unknown name is no error but
 * means centre or bottom.
 */
#include "adextension.h"

namespace teesky {

AdExtension::HAlign AdExtension::hAlign(const QString &name)
{
    if (name == QLatin1String("left"))
        return HAlign::Left;
    if (name == QLatin1String("right"))
        return HAlign::Right;
    return HAlign::Center;
}

AdExtension::VAlign AdExtension::vAlign(const QString &name)
{
    return name == QLatin1String("top") ? VAlign::Top : VAlign::Bottom;
}

} // namespace teesky
