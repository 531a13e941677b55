// Unlit:    the main texture as it is.
// Matte:    unlit, with the opacity in the right half of the texture.
// Plain:    lit, without textures.
// Painted:  lit, with the main texture.
// Detailed: lit, with every texture and cut-outs.
//
// The light is a photographer's studio that travels with the camera, given by formula: metal and
// glaze get something to reflect without an environment map to filter at start-up and sample for
// every pixel.
VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
VARYING vec2 mainUv;
VARYING vec2 metallicRoughnessUv;
VARYING vec2 normalUv;
VARYING vec2 occlusionUv;
VARYING vec2 emissionUv;
VARYING vec4 tint;

const vec3 keyDirection = vec3(-0.45, 0.45, 0.771);
const vec3 keyColour = vec3(1.0, 0.96, 0.9);
// From below, because a card is mostly seen from above, which turns a model's front downwards.
const vec3 fillDirection = vec3(0.6, -0.62, 0.506);
const vec3 fillColour = vec3(0.86, 0.93, 1.0);
const vec3 floorColour = vec3(0.2, 0.18, 0.16);
const vec3 ceilingColour = vec3(0.72, 0.75, 0.8);

// Close fits of the sRGB curves that avoid pow().
vec3 toLinear(vec3 c)
{
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

vec3 toDisplay(vec3 c)
{
    c = clamp(c, 0.0, 1.0);
    return max(1.138 * sqrt(c + 0.002) - 0.0509 - 0.0882 * c, 0.0);
}

// A round lamp as a surface mirrors it: the rougher, the wider and the fainter.
float lamp(float alignment, float size, float blur)
{
    float reach = size + blur;
    return smoothstep(1.0 - 1.25 * reach, 1.0 - 0.75 * size, alignment) * size / reach;
}

vec3 reflectedLight(vec3 direction, float rough)
{
    float blur = 1.2 * rough * rough * rough;
    float height = smoothstep(-0.45 - rough, 0.15 + rough, direction.y);
    return mix(floorColour, ceilingColour, height)
         + keyColour * 14.0 * lamp(dot(direction, keyDirection), 0.045, blur)
         + fillColour * 3.0 * lamp(dot(direction, fillDirection), 0.04, blur);
}

vec3 scatteredLight(vec3 n)
{
    return 0.72 * mix(floorColour, ceilingColour, 0.6 + 0.4 * n.y)
         + keyColour * 0.62 * max(dot(n, keyDirection), 0.0)
         + fillColour * 0.32 * max(dot(n, fillDirection), 0.0);
}

vec3 shade(vec3 base, float metal, float rough, vec3 n)
{
    vec3 toEye = normalize(-viewPosition);
    float edge = 1.0 - abs(dot(n, toEye));
    float grazing = edge * edge * edge * edge * edge;
    vec3 headOn = mix(vec3(0.04), base, metal);
    vec3 mirrored = mix(headOn, max(vec3(1.0 - rough), headOn), grazing);
    return base * (1.0 - metal) * (1.0 - mirrored) * scatteredLight(n)
         + mirrored * reflectedLight(reflect(-toEye, n), rough);
}

// Bends highlights towards white instead of clipping them, and leaves the rest alone.
vec3 softened(vec3 c)
{
    const float knee = 0.75;
    vec3 excess = max(c - knee, 0.0);
    return min(c, knee) + excess / (1.0 + excess / (1.0 - knee));
}

// The tangent frame comes from how position and texture coordinates change across the screen.
vec3 bumped(vec3 n, vec3 bump)
{
    vec3 acrossY = cross(dFdy(viewPosition), n);
    vec3 acrossX = cross(n, dFdx(viewPosition));
    vec3 alongU = acrossY * dFdx(normalUv.x) + acrossX * dFdy(normalUv.x);
    vec3 alongV = acrossY * dFdx(normalUv.y) + acrossX * dFdy(normalUv.y);
    float scale = inversesqrt(max(max(dot(alongU, alongU), dot(alongV, alongV)), 1e-30));
    scale *= normalScale * sign(dot(dFdx(viewPosition), acrossY));
    // A normal map's green points up its picture, against v.
    return normalize((alongU * bump.x - alongV * bump.y) * scale + n * max(bump.z, 0.01));
}

void MAIN()
{
#if defined(KIND_Matte)
    // Staying half a pixel inside each half keeps the other from bleeding in.
    float margin = 0.5 / float(textureSize(mainMap, 0).x);
    vec2 left = vec2(clamp(0.5 * mainUv.x, margin, 0.5 - margin), mainUv.y);
    vec4 texel = vec4(texture(mainMap, left).rgb, texture(mainMap, left + vec2(0.5, 0.0)).g);
#elif defined(KIND_Plain)
    vec4 texel = vec4(1.0);
#else
    vec4 texel = texture(mainMap, mainUv);
#endif
    float alpha = texel.a * tint.a;

#if defined(KIND_Unlit) || defined(KIND_Matte)
    vec3 shown = texel.rgb * toDisplay(tint.rgb);
#else
    vec3 base = toLinear(texel.rgb) * tint.rgb;
    vec3 n = normalize(viewNormal) * (gl_FrontFacing ? facing : -facing);
#if defined(KIND_Detailed)
    vec3 finish = texture(metallicRoughnessMap, metallicRoughnessUv).rgb;
    n = bumped(n, texture(normalMap, normalUv).rgb * 2.0 - 1.0);
    vec3 light = shade(base, metallic * finish.b, roughness * finish.g, n)
               * mix(1.0, texture(occlusionMap, occlusionUv).r, occlusionStrength)
               + emission * toLinear(texture(emissionMap, emissionUv).rgb);
#else
    vec3 light = shade(base, metallic, roughness, n) + emission;
#endif
    vec3 shown = toDisplay(softened(light));
#endif

#if defined(KIND_Unlit) || defined(KIND_Detailed)
    if (alpha < alphaCutoff)
        discard;
#endif
    alpha = isBlended ? clamp(alpha, 0.0, 1.0) : 1.0;
    FRAGCOLOR = vec4(shown * alpha, alpha);
}
