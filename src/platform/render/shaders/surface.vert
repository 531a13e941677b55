// The camera is at the origin and looks along -z, so world space and view space are the same.
VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
VARYING vec2 uv;
VARYING vec4 tint;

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
    uv = UV0;
    tint = COLOR * colour;
    POSITION = VIEWPROJECTION_MATRIX * vec4(viewPosition, 1.0);
}
