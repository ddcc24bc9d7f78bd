#include "basket.h"

namespace shop {

void Basket::Add(int price) {
  m_total += price;
  ++m_count;
}

int Basket::Total() const { return m_total; }

int Basket::Count() const { return m_count; }

std::string Basket::Describe() const {
  return std::to_string(m_count) + (m_count == 1 ? " item" : " items");
}

void Basket::Empty() { m_total = m_count = 0; }

int Discounted(int price, int percent) { return price - price * percent / 100; }

}  // namespace shop
