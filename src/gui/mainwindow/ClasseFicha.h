#pragma once

#include <compare>

namespace zirk {

// Which sheet class a node of the tree shows, known by the class itself: the registry's line that
// names a class (ArvoreFichas.cpp) is all the program needs to know of a sheet, and a node naming a
// class the program lacks does not build. A test names a class as the registry does
// (`ClasseFicha::De<TfmDividas>()`), with no more than the class's declaration.
class ClasseFicha
{
public:
    template<class Ficha> static constexpr ClasseFicha De() { return ClasseFicha(&Marca<Ficha>); }

    friend bool operator==(ClasseFicha, ClasseFicha) = default;
    // An order for the catalogue's maps, which means nothing else.
    friend std::strong_ordering operator<=>(ClasseFicha uma, ClasseFicha outra)
    {
        return std::compare_three_way()(uma.m_marca, outra.m_marca);
    }

private:
    // One object for each class, whose address tells the class.
    template<class Ficha> static constexpr char Marca = 0;

    explicit constexpr ClasseFicha(const char *marca)
        : m_marca(marca)
    {
    }

    const char *m_marca;
};

} // namespace zirk
