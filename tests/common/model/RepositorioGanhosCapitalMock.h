/*
 * Declares the capital-gains repository's methods as gMock methods, so each test scripts the
 * answers it needs and checks the calls it expects. Without an action, gMock returns a
 * default-constructed value: false for the queries, an empty vector for the transport items, and
 * null for the smart pointers. Code under test that dereferences such a pointer therefore needs an
 * ON_CALL or EXPECT_CALL first, as DemonstrativosDeTeste does for RecuperarTransportes.
 */
#pragma once

#include "model/capitalgains/IRepositorioGanhosCapital.h"

#include <gmock/gmock.h>

namespace zirk::teste {

// The capital-gains repository as a mock, for registries and records that read the demonstrative.
class RepositorioGanhosCapitalMock : public IRepositorioGanhosCapital
{
public:
    MOCK_METHOD(void, SetIgnorarErroChecksum, (bool), (override));
    // The const qualifier has to be listed beside override, or the signature would not match the
    // interface and compilation would fail.
    MOCK_METHOD(bool, GetIgnorarErroChecksum, (), (const, override));
    MOCK_METHOD(void, LimparRepositorio, (const IdDeclaracao &), (override));
    MOCK_METHOD(void, ExcluirBensDoContribuinte, (const IdDeclaracao &, const std::string &), (override));
    MOCK_METHOD(bool, PossuiBens, (const IdDeclaracao &), (override));
    MOCK_METHOD(bool, PossuiBensDoContribuinte, (const IdDeclaracao &, const std::string &), (override));
    // The result is move-only, so an action that must serve repeated calls should build a new
    // object each time, for example with a lambda; Return with a unique_ptr can serve only one
    // call.
    MOCK_METHOD(std::unique_ptr<TransportesGanhoCapital>, RecuperarTransportes, (const IdDeclaracao &),
                (override));
    MOCK_METHOD(std::vector<std::unique_ptr<TransportesGanhoCapital>>, RecuperarItensTransporte,
                (const IdDeclaracao &), (override));
    MOCK_METHOD(void, IncluirTransporte, (const IdDeclaracao &, const TransportesGanhoCapital &), (override));
    MOCK_METHOD(void, SalvarTransportes, (const IdDeclaracao &), (override));
    MOCK_METHOD(std::shared_ptr<IIteratorBensImoveisGanhoCapital>, RecuperarBensImoveis,
                (const IdDeclaracao &), (override));
    // The asset arrives by value as a move-only pointer: an action that wants to keep it must move
    // it out, since it cannot be copied.
    MOCK_METHOD(void, IncluirBemImovel, (const IdDeclaracao &, std::unique_ptr<BemImovelGanhoCapital>),
                (override));
    MOCK_METHOD(void, ExcluirBemImovel, (const IdDeclaracao &, BemImovelGanhoCapital *), (override));
    MOCK_METHOD(void, SalvarBensImoveis, (const IdDeclaracao &), (override));
    MOCK_METHOD(std::shared_ptr<IIteratorBensMoveisGanhoCapital>, RecuperarBensMoveis, (const IdDeclaracao &),
                (override));
    MOCK_METHOD(void, SalvarBensMoveis, (const IdDeclaracao &), (override));
    MOCK_METHOD(void, IncluirBemMovel, (const IdDeclaracao &, std::unique_ptr<BemMovelGanhoCapital>),
                (override));
    MOCK_METHOD(void, ExcluirBemMovel, (const IdDeclaracao &, BemMovelGanhoCapital *), (override));
    MOCK_METHOD(std::shared_ptr<IIteratorParticipacoesGanhoCapital>, RecuperarParticipacoes,
                (const IdDeclaracao &), (override));
    MOCK_METHOD(void, IncluirParticipacao,
                (const IdDeclaracao &, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>), (override));
    MOCK_METHOD(void, ExcluirParticipacao, (const IdDeclaracao &, BemParticipacaoSocietariaGanhoCapital *),
                (override));
    MOCK_METHOD(void, SalvarParticipacoes, (const IdDeclaracao &), (override));
};

} // namespace zirk::teste
