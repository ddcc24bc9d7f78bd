// The sample library's export macro, as a shared library's header defines one: the
// header that uses it includes this one, so the bindings depend on it too.
#pragma once

#define SHOP_API
