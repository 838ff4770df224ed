#pragma once

#include "base/runtime/IteradorSequencial.h"
#include "model/tables/Cep.h"
#include "model/tables/ElementoTabela.h"
#include "model/tables/Representacao.h"

#include <memory>

namespace zirk {

// The iterators over the rows of the reference tables and the collections that implement them.
using IIteratorTabela = IIteradorSequencial<ElementoTabela>;
using IIteratorRepresentacao = IIteradorSequencial<Representacao>;
using IIteratorCEP = IIteradorSequencial<Cep>;

using ColecaoElementosTabela = ColecaoSequencial<ElementoTabela>;
using ColecaoRepresentacao = ColecaoSequencial<Representacao>;
using ColecaoCEP = ColecaoSequencial<Cep>;

using IteratorTabela = std::shared_ptr<IIteratorTabela>;
using IteratorRepresentacao = std::shared_ptr<IIteratorRepresentacao>;
using IteratorCEP = std::shared_ptr<IIteratorCEP>;

} // namespace zirk
