// The camera is at the origin and looks along -z, so world space and view space are the same.
VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
// Each texture has coordinates of its own.
VARYING vec2 mainUv;
VARYING vec2 metallicRoughnessUv;
VARYING vec2 normalUv;
VARYING vec2 occlusionUv;
VARYING vec2 emissionUv;
VARYING vec4 tint;

vec2 placed(mat4 placing, float set, vec2 first, vec2 second)
{
    return (placing * vec4(mix(first, second, set), 0.0, 1.0)).xy;
}

void MAIN()
{
#ifdef KIND_Skinned
    mat4 toView = BONE_TRANSFORMS[JOINTS.x] * WEIGHTS.x + BONE_TRANSFORMS[JOINTS.y] * WEIGHTS.y
                + BONE_TRANSFORMS[JOINTS.z] * WEIGHTS.z + BONE_TRANSFORMS[JOINTS.w] * WEIGHTS.w;
    viewNormal = mat3(toView) * NORMAL;
#else
    mat4 toView = placement;
    viewNormal = mat3(normalPlacement) * NORMAL;
#endif
    viewPosition = (toView * vec4(VERTEX, 1.0)).xyz;
    mainUv = placed(mainMapPlacing, mainMapSet, UV0, UV1);
    metallicRoughnessUv = placed(metallicRoughnessMapPlacing, metallicRoughnessMapSet, UV0, UV1);
    normalUv = placed(normalMapPlacing, normalMapSet, UV0, UV1);
    occlusionUv = placed(occlusionMapPlacing, occlusionMapSet, UV0, UV1);
    emissionUv = placed(emissionMapPlacing, emissionMapSet, UV0, UV1);
    tint = COLOR * colour;
    POSITION = VIEWPROJECTION_MATRIX * vec4(viewPosition, 1.0);
}
