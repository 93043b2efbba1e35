// The device's country, language and currency codes. Nothing asks the platform, so they keep their defaults.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class GetCountryISO : public engine::Component {
 public:
  const std::string& CountryISOCode() const { return _countryISOCode; }
  const std::string& CountryISOCodeByLocale() const { return _countryISOCodeByLocale; }
  const std::string& LangISOCode() const { return _langISOCode; }
  const std::string& CurrencyISOCode() const { return _currencyISOCode; }

 private:
  // Never blank, even on a hidden object: the consent flow waits until there is a country code.
  std::string _countryISOCode = "empty";
  std::string _countryISOCodeByLocale = "empty";
  std::string _langISOCode = "en";
  std::string _currencyISOCode = "USD";
};
