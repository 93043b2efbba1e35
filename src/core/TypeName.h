// The names of classes as the source spells them, for naming the scene objects that carry them.
#pragma once

#include <string>
#include <typeinfo>

// "KestruneTools.AdManager".
std::string FullTypeName(const std::type_info& type);
// "AdManager".
std::string ShortTypeName(const std::type_info& type);
