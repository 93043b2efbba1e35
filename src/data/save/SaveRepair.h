// Brings a freshly loaded state into line with the tables, which may have changed since it was saved.
#pragma once

namespace save {

void verifyData();

}  // namespace save
