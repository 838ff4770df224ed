#pragma once

#include "blackbox/FolhasDoMenu.h"
#include "blackbox/Modelo.h"
#include "common/TeclasNaNotacao.h"
#include "gui/mainwindow/ClasseFicha.h"

#include <map>
#include <string>

namespace zirk::teste {

// A value of a field as it is typed (in the keys' notation, TeclasNaNotacao.h) and as the declaration's file
// writes it; and what else of the file the value changes as it is stored, each by its path and
// attribute under the declaration's element, with what the file then holds (the description written
// beside a code of a table: "Contribuinte/NaturezaOcupacao@Descricao").
struct ValorDoCampo
{
    std::string digitado;
    std::string noArquivo;
    std::map<std::string, std::string> junto = {};
};

// A field of a sheet whose leaving checks its value (the sheet's RecusasDaFicha names it) and how a
// person reaches it: the row the refusal journeys type it by. A new declaration of the complete model is
// where each row starts.
struct CampoQueRecusa
{
    // The row's name, the journey's.
    const char *nome;
    ClasseFicha ficha;
    // The control's object name.
    const char *campo;
    // Typed first, on the new declaration: what the sheet needs to show the field (a refund to show the
    // bank's fields).
    std::string preparar;
    // Shows the field's sheet from any other, the keyboard in its first field; then, from there, into the
    // field, its whole text selected.
    std::string mostrar;
    std::string ateOCampo;
    // Typed from the sheet's first field on the first visit: the value stored, the field among the fields.
    std::string guardar;
    // Where the file holds the field (the first item of a list), and the values: the one stored by
    // `guardar`, and another correct one.
    std::string caminho;
    std::string atributo;
    ValorDoCampo guardado;
    ValorDoCampo outro;
    // Typed over the stored value, and the text of the box its refusal brings.
    std::string recusado;
    std::string caixa;
    // The model of the new declaration the row starts on.
    caixapreta::Modelo modelo = caixapreta::Modelo::Completa;
    // False for a sheet of no group (the simplified summary), shown with no "Fichas" menu to leave it by.
    bool comMenuFichas = true;
};

} // namespace zirk::teste
