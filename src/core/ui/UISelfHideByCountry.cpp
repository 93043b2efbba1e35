/*
 * Shows or hides the object by the current language on creation and again at each change; an empty
 * AllowLang hides it in every language.
 */
#include "core/ui/UISelfHideByCountry.h"

#include "core/App.h"
#include "data/Localize.h"

void UISelfHideByCountry::OnCreated() {
  canceler = App::Instance()->OnChangeLang().Subscribe([self = Ref(this)](eLang language) {
    if (self) self->apply(language);
  });
  apply(Localize::Current());
}

void UISelfHideByCountry::apply(eLang language) {
  Host()->SetActive(std::ranges::count(AllowLang, language) > 0);
}
