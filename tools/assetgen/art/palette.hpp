#pragma once
// The game's colours: one shade ramp per material, darkest first. Each enemy kind owns a hue
// of its own so the four kinds read apart at a glance.

#include "image/canvas.hpp"

namespace assetgen::palette {

inline const rgba kInk = opaque(0x0c0a14);  // the outline around every sprite
inline const rgba kWhite = opaque(0xffffff);

inline const ramp kSteel{{opaque(0x262c3c), opaque(0x48526a), opaque(0x7282a0), opaque(0xa8b8d2), opaque(0xdce6f4)}};
inline const ramp kGunmetal{{opaque(0x1a1a24), opaque(0x32323e), opaque(0x4e4e5e), opaque(0x727284), opaque(0x9c9cb0)}};
inline const ramp kPlayerRed{{opaque(0x5a0a1a), opaque(0x9a1428), opaque(0xd82c3c), opaque(0xff6a6a)}};
inline const ramp kCanopy{{opaque(0x0a2a4a), opaque(0x1462a0), opaque(0x30a8e8), opaque(0x9ae4ff)}};
inline const ramp kFlame{{opaque(0xb02808), opaque(0xf06010), opaque(0xffb020), opaque(0xfff0a0)}};
inline const ramp kHunterTeal{
    {opaque(0x083a3a), opaque(0x107070), opaque(0x20a89a), opaque(0x5ce0c0), opaque(0xbaffe8)}};
inline const ramp kGuardGold{
    {opaque(0x4a2a06), opaque(0x8a5210), opaque(0xc88a20), opaque(0xf0c040), opaque(0xfff0a0)}};

// Delsiriak: acid green insects.
inline const ramp kSlimeGreen{
    {opaque(0x0e3210), opaque(0x1c6a1e), opaque(0x3aa830), opaque(0x7ee048), opaque(0xd2ff8a)}};
inline const ramp kWingGreen{{opaque(0x2a6a40), opaque(0x58b070), opaque(0xa0f0b0)}};
// Agravu: ember-red bats.
inline const ramp kEmberRed{{opaque(0x3a0608), opaque(0x7a1010), opaque(0xc02818), opaque(0xf06028), opaque(0xffb060)}};
// Gluorn: deep blue crab-saucers with cyan lights.
inline const ramp kGluornBlue{
    {opaque(0x0c1440), opaque(0x1c2c80), opaque(0x3050c0), opaque(0x5a88f0), opaque(0xa8d0ff)}};
inline const ramp kCyanGlow{{opaque(0x0a5a70), opaque(0x18b0d0), opaque(0x70f0ff), opaque(0xe0ffff)}};
// Rhiians: violet motherships with magenta lights.
inline const ramp kRhiianViolet{
    {opaque(0x1e0a36), opaque(0x3e1a6a), opaque(0x6a30a8), opaque(0x9a5ad8), opaque(0xd2a8ff)}};
inline const ramp kMagentaGlow{{opaque(0x600a50), opaque(0xb01890), opaque(0xff40c8), opaque(0xffb0f0)}};

// The boss: dark armour, bone, blood red.
inline const ramp kBossArmour{
    {opaque(0x100a14), opaque(0x221a2c), opaque(0x3a2e48), opaque(0x584a6c), opaque(0x8a7aa4)}};
inline const ramp kBossHelmet{
    {opaque(0x0e0a10), opaque(0x1e1620), opaque(0x342634), opaque(0x52384c), opaque(0x80586e)}};
inline const ramp kEmber{{opaque(0x600800), opaque(0xc02010), opaque(0xff6020), opaque(0xffd080)}};
inline const ramp kBossSkin{{opaque(0x2a0e0e), opaque(0x56201c), opaque(0x8a3a2a), opaque(0xb8644a), opaque(0xe09a78)}};
inline const ramp kBone{{opaque(0x5a5040), opaque(0x9a8c6a), opaque(0xd0c4a0), opaque(0xf8f2dc)}};
inline const ramp kBloodRed{{opaque(0x3a0004), opaque(0x7a0010), opaque(0xc00a1e), opaque(0xff3a40)}};
inline const ramp kBrass{{opaque(0x3a2408), opaque(0x7a5010), opaque(0xc08a20), opaque(0xf0c858)}};

}  // namespace assetgen::palette
