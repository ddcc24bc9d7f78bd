// The header whose classes and functions the sample's scripts use.
#pragma once

#include <string>

#include "shop_export.h"

namespace shop {

class SHOP_API Basket {
 public:
  void Add(int price);
  int Total() const;
  int Count() const;
  std::string Describe() const;
  void Empty();

 private:
  int m_total = 0;
  int m_count = 0;
};

// |price| less |percent| per cent, rounded down.
SHOP_API int Discounted(int price, int percent);

}  // namespace shop
