#pragma once

// One value of a summary record: read as it is and written through a setter that keeps it unchanged.
#define ZIRK_VALOR_RESUMO(Nome)                                                                              \
public:                                                                                                      \
    double Get##Nome() const                                                                                 \
    {                                                                                                        \
        return m_##Nome;                                                                                     \
    }                                                                                                        \
    void Set##Nome(double valor)                                                                             \
    {                                                                                                        \
        m_##Nome = valor;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    double m_##Nome = 0;
