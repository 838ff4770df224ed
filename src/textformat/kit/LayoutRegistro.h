#pragma once

#include "textformat/kit/TCampoTXT.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

struct LayoutCompilado;
class TRegistroTXT;

// One field of a record layout: its name (a few end in a blank, which is part of the name), its
// typespec and whether it is a control field, one that never makes its record count as filled.
struct CampoLayout
{
    std::string_view nome;
    std::string_view tipo;
    bool controle = false;
};

// The fields every framed record carries around its own: the record code and the CPF in front, the
// line's control number at the end.
inline constexpr CampoLayout CampoCodigo {"NR_REG", "C2", true};
inline constexpr CampoLayout CampoCpf {"NR_CPF", "C11", true};
inline constexpr CampoLayout CampoControle {"NR_CONTROLE", "N10", true};

// What stands around a record's own fields in its line.
enum class Moldura {
    Completa, // code and CPF in front, control number at the end
    SemCpf, // code in front, control number at the end
    Cabecalho, // the control number at the end only
    Nenhuma // the record's own fields alone: no code of the frame, no control number
};

// The fields of one record code of one file kind, in the order of the line. A layout is made of
// pieces so that two file kinds whose records differ in a column or two share the rest of the table.
class LayoutRegistro
{
public:
    using Parte = std::span<const CampoLayout>;

    // The frame alone: the layout of a code that has none of its own.
    LayoutRegistro();
    // `contadores`: the record's own fields are counters, which start at 0.
    LayoutRegistro(std::initializer_list<Parte> partes, Moldura moldura = Moldura::Completa,
                   bool contadores = false);

    // Adds the frame and the fields to a record whose layout has just been started. `controle` false
    // adds every field as a plain field; `comCodigo` writes the code into "NR_REG".
    void Montar(TRegistroTXT &registro, bool controle, bool comCodigo) const;

    Moldura GetMoldura() const { return m_moldura; }

private:
    // A field of the line with its typespec already read: records of one code are made by the
    // thousand, and each would otherwise read every typespec again.
    struct CampoLido
    {
        std::string nome;
        TCampoTXT::Tipo tipo;
        bool controle = false;
    };

    void Ler(const CampoLayout &campo);
    void Zerar(TRegistroTXT &registro) const;
    void Adicionar(TRegistroTXT &registro, bool controle) const;
    // The layout compiled once: a record without fields takes its fields whole; one that has fields of
    // its own gets the layout's added after them, field by field.
    std::shared_ptr<const LayoutCompilado> Compilar(bool controle) const;

    std::vector<Parte> m_partes;
    Moldura m_moldura = Moldura::Completa;
    bool m_contadores = false;
    // The frame and the parts in the order of the line.
    std::vector<CampoLido> m_campos;
    std::shared_ptr<const LayoutCompilado> m_comControle;
    std::shared_ptr<const LayoutCompilado> m_semControle;
};

} // namespace zirk
